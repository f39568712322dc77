#pragma once

#include <QByteArray>

// The simulator's answers to a representative set of module commands, recorded live over a
// pseudo-terminal and repeated to at least `minimumBytes`.
QByteArray recordedReplyStream(qsizetype minimumBytes);
