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
// The band part of a model's name ("434MHz").
QString band(int position);

} // namespace ModelChoice
