#include "CsvWriter.h"

#include <QDateTime>

#include <utility>

CsvWriter::CsvWriter(const QString &path, const QString &kind, OutputFile::Mode mode)
    : m_output(path, mode)
{
    if (m_output.startsEmpty())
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
    if (!m_output.isOpen())
        return true;
    QByteArray rows = std::exchange(m_header, {});
    for (int c = firstChannel; c <= lastChannel; ++c) {
        const Reading taken = reading(c);
        rows += QStringLiteral("%1,%2,%3,%4,%5\n")
                    .arg(number)
                    .arg(timeText(taken.utcMs))
                    .arg(c)
                    .arg(frequency(c))
                    .arg(taken.level ? QString::number(*taken.level) : QString())
                    .toUtf8();
    }
    return m_output.write(rows);
}
