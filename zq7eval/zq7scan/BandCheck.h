#pragma once

#include <QString>

#include <optional>

class ScanLink;
struct TModel;

// Whether the module is of the model's band, asked before anything is measured: the module sets
// only the channels of its own band and refuses the others ("*ER="), so the channels at the
// edges of every band of the model table, and one beyond each edge, tell the bands apart (but
// for those with the same channels, such as 1216 and 1252 MHz).
namespace BandCheck {

struct Outcome
{
    bool linkFailed = false;
    // Why the module is not of the model's band, naming the model and the likely band; empty
    // when it is.
    QString mismatch;
};

Outcome run(ScanLink &link, const TModel &model, int modelPosition);

} // namespace BandCheck
