#pragma once

class ScanRun;
class SignalWatch;
struct ScanOptions;

// Each command runs to its end and answers the program's exit code.
int runSweep(ScanRun &run);
int runSample(ScanRun &run);
int runSurvey(ScanRun &run);
int runSend(const ScanOptions &options, SignalWatch &signalWatch);
