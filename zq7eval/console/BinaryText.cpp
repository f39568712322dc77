/*
 * Builds the text nibble by nibble from the top bits down, zero-padding each, so 5 ends in "0101
 * ".
 */
#include "console/BinaryText.h"

namespace Conversion {

QString BinaryText(quint32 value)
{
    QString text(QLatin1Char(' '));
    for (int group = 7; group >= 0; --group) {
        const quint32 nibble = (value >> (group * 4)) & 0xF;
        text += QStringLiteral("%1 ").arg(nibble, 4, 2, QLatin1Char('0'));
    }
    return text;
}

} // namespace Conversion
