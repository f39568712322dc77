#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The date and time text of a graph ("日付・時間"): the system locale's short date and its time
// with seconds (LongFormat, the time zone left out) or without (ShortFormat). Saved graph files
// carry it, so the window and the command line fill it the same way.
QString graphDateText(QLocale::FormatType timeType,
                      const QDateTime &when = QDateTime::currentDateTime());
