#pragma once

#include "linktest/PollRecord.h"

#include <QByteArray>

#include <vector>

// The CSV of a link test, the same in the window's save and in zq7scan: one row per poll.
namespace LinkTestCsv {

QByteArray header(); // "poll,time,answered,late,rtt_ms,contacts,level_dbm", one line
// time in ISO 8601 UTC with milliseconds, answered and late 1 or 0, the round trip in ms with
// one decimal and the contacts as two hexadecimal digits for an answered poll, else empty.
QByteArray row(const PollRecord &poll);
QByteArray document(const std::vector<PollRecord> &polls);

} // namespace LinkTestCsv
