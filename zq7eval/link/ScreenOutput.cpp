/*
 * Forms the text the console inserts, as characters or hexadecimal digits depending on its source.
 */
#include "link/ScreenOutput.h"

QString hexForm(const QString &text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QString result(text.size() * 2, Qt::Uninitialized);
    QChar *out = result.data();
    for (const QChar c : text) {
        // The high digit comes first: "A" is 41 and CR is 0D.
        const int byte = c.unicode() & 0xFF;
        *out++ = QLatin1Char(Digits[byte >> 4]);
        *out++ = QLatin1Char(Digits[byte & 0x0F]);
    }
    return result;
}

QString screenText(ScreenSource source, const QString &text, bool hex)
{
    if (source == ScreenSource::Line)
        return text + QStringLiteral("\r\n");
    if (!hex || source == ScreenSource::Notice)
        return text;
    // The line's own CR LF has become the digits 0D0A, so a real line break is added.
    if (source == ScreenSource::Sent)
        return hexForm(text) + QStringLiteral("\r\n");
    return hexForm(text);
}
