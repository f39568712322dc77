#pragma once

class ScanRun;
struct ScanArguments;
struct ScanOptions;

// zq7scan linktest: polls the input board as the link-test window does and writes its CSV and,
// on standard error, its figures.
void readLinkTestOptions(const ScanArguments &arguments, ScanOptions &options);
int runLinkTest(ScanRun &run);
