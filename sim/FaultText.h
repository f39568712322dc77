#pragma once

#include "sim/LineFaults.h"
#include "sim/Module.h"

#include <QByteArray>

#include <optional>

namespace zq7sim {

// The text forms of a bad line, shared by the command line and the control protocol.
// "G,P,L,S" or "G,P,L,S,T,MS": thousandths of answers with garbage in front, cut short, in lower
// case, lost, and held back MS milliseconds.
std::optional<LineFaults> lineFaultsFromText(const QByteArray &text);
// "CODE,MS" or "CODE,MS,NN": the answer to the next command CODE comes MS late, or as "*ER=NN".
std::optional<HeldAnswer> heldAnswerFromText(const QByteArray &text);

} // namespace zq7sim
