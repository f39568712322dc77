#pragma once

#include <QString>

// The model table as the command line offers it: the positions of the "All" list, which are
// also the table's entries and the position a saved graph file records.
namespace ModelChoice {

// A position (decimal) or a name, compared with runs of spaces collapsed and case ignored;
// throws UsageError for anything else.
int resolve(const QString &text);
// One line per model: position, name, band, channels.
QString listing();
// The same as CSV for scripts, with the frequencies of the first and last channel, the step
// between channels and whether the model is a LAN kit:
// position,name,band,first_channel,last_channel,first_mhz,last_mhz,step_mhz,lan
QString csvListing();
// The band part of a model's name ("434MHz").
QString band(int position);

} // namespace ModelChoice
