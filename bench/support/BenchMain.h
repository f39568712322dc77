#pragma once

// What a benchmark program does once its application object exists; argc and argv are the
// program's own (after Qt has taken its options). The return value is the program's exit status.
int runBench(int argc, char **argv);
