#pragma once

#include <QString>

// The hex-decimal conversion window's rule without its widgets.
namespace Conversion {

// The largest value the conversion fields take (FFFFFFF).
constexpr int Limit = 268435455;

// The 32 bits of `value` in eight groups of four, most significant first, one space between
// groups and one before and after the whole: always 41 characters.
QString BinaryText(quint32 value);

} // namespace Conversion
