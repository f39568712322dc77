#pragma once

#include "airmonitor/GraphFile.h"

#include <QDateTime>
#include <QString>

class ScanRun;

// The graph data file of a run (--amf, --amt), written by the same code as the window's save
// and filled in as the window fills it: the model's position, the date text of the measurement,
// the channel texts and the sample count.
// False, after a message, when the file cannot be written.
bool saveGraph(ScanRun &run, GraphFile::Kind kind, const QDateTime &measured);
