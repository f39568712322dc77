#include "GraphDateText.h"

#include <QRegularExpression>

namespace {

// The long time format is the one with seconds; the time zone some locales add is left out.
QString timeFormat(const QLocale &locale, QLocale::FormatType type)
{
    QString format = locale.timeFormat(type);
    if (type == QLocale::LongFormat)
        format.remove(QRegularExpression(QStringLiteral("\\s*t+")))
            .remove(QLatin1Char('('))
            .remove(QLatin1Char(')'));
    return format.trimmed();
}

} // namespace

QString graphDateText(QLocale::FormatType timeType, const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat(locale, timeType));
}
