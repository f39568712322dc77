#include "CsvWriter.h"

#include <QDateTime>

#include <cstdio>

CsvWriter::CsvWriter(const QString &path, const QString &kind) : m_kind(kind)
{
    if (path.isEmpty())
        return;
    const bool opened =
        path == QLatin1String("-")
            ? m_file.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
            : (m_file.setFileName(path), m_file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!opened)
        throw OutputError(QStringLiteral("cannot write %1: %2").arg(path, m_file.errorString()));
    m_pending = kind.toUtf8() + ",time,channel,frequency_mhz,level_dbm\n";
    flush();
}

QString CsvWriter::timeText(qint64 utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::UTC).toString(Qt::ISODateWithMs);
}

void CsvWriter::writeRows(qint64 utcMs, int firstChannel, int lastChannel,
                          const std::function<QString(int)> &frequency,
                          const std::function<std::optional<int>(int)> &level)
{
    if (!m_file.isOpen())
        return;
    const QString time = timeText(utcMs);
    for (int c = firstChannel; c <= lastChannel; ++c) {
        const std::optional<int> measured = level(c);
        m_pending += QStringLiteral("%1,%2,%3,%4,%5\n")
                         .arg(m_kind, time)
                         .arg(c)
                         .arg(frequency(c))
                         .arg(measured ? QString::number(*measured) : QString())
                         .toUtf8();
    }
    flush();
}

void CsvWriter::flush()
{
    m_file.write(m_pending);
    m_file.flush();
    m_pending.clear();
}
