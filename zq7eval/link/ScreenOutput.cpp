#include "link/ScreenOutput.h"

QString hexForm(const QString &text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar c : text)
        result += QStringLiteral("%1").arg(c.unicode() & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    return result;
}

QString screenText(ScreenSource source, const QString &text, bool hex)
{
    if (source == ScreenSource::Line)
        return text + QStringLiteral("\r\n");
    if (!hex || source == ScreenSource::Notice)
        return text;
    if (source == ScreenSource::Sent)
        return hexForm(text) + QStringLiteral("\r\n");
    return hexForm(text);
}
