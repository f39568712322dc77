/*
 * Runs the registered Google Benchmark cases once the application object exists.
 */
#include "BenchMain.h"

#include <benchmark/benchmark.h>

int runBench(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
