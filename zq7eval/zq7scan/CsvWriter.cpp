/*
 * Formats measured levels as CSV rows or JSON lines and passes them to an OutputFile. The
 * constructor prepares the header, and writeRows() puts it before the first batch, formats each
 * channel through row() and writes the whole batch at once.
 */
#include "CsvWriter.h"

#include <QDateTime>

#include <utility>

CsvWriter::CsvWriter(const QString &path, const QString &kind, OutputFile::Mode mode, Format format)
    : m_output(path, mode), m_kind(kind), m_format(format)
{
    // Stays empty for JSON lines and for a file that already holds rows, so writeRows() needs no
    // case of its own for either.
    if (m_output.startsEmpty() && format == Format::Csv)
        m_header = kind.toUtf8() + ",time,channel,frequency_mhz,level_dbm\n";
}

QString CsvWriter::timeText(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

bool CsvWriter::writeRows(qint64 number, int firstChannel, int lastChannel,
                          const std::function<QString(int)> &frequency,
                          const std::function<Reading(int)> &reading)
{
    // No output counts as success, so callers can run the same way without a path.
    if (!m_output.isOpen())
        return true;
    // Takes the header and empties the member in one step, so later batches start without it.
    QByteArray rows = std::exchange(m_header, {});
    for (int c = firstChannel; c <= lastChannel; ++c)
        rows += row(number, c, frequency(c), reading(c));
    return m_output.write(rows);
}

// The frequency text and the level are numbers in JSON as they are; a missing level is null.
QByteArray CsvWriter::row(qint64 number, int channel, const QString &frequency,
                          const Reading &reading) const
{
    const QString time = timeText(reading.utcMs);
    if (m_format == Format::Csv)
        return QStringLiteral("%1,%2,%3,%4,%5\n")
            .arg(number)
            .arg(time)
            .arg(channel)
            .arg(frequency)
            .arg(reading.level ? QString::number(*reading.level) : QString())
            .toUtf8();
    return QStringLiteral("{\"%1\":%2,\"time\":\"%3\",\"channel\":%4,\"frequency_mhz\":%5,"
                          "\"level_dbm\":%6}\n")
        .arg(m_kind)
        .arg(number)
        .arg(time)
        .arg(channel)
        .arg(frequency)
        .arg(reading.level ? QString::number(*reading.level) : QStringLiteral("null"))
        .toUtf8();
}
