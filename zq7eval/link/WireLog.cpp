/*
 * Turns the port's sent, read and closed signals into entries in a text file. Entries go through
 * QFile's buffer, which a timer flushes while the file is open. A failed write or flush and the
 * closing of the port all lead to end(), which stops the log and emits ended(); a plain stop()
 * emits nothing.
 */
#include "WireLog.h"

#include "SerialPort.h"

#include <stdexcept>

WireLog::WireLog(SerialPort &port, QObject *parent)
    : QObject(parent), m_clock([] { return QDateTime::currentDateTime(); })
{
    m_flushTimer.setInterval(FlushIntervalMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &WireLog::flush);
    connect(&port, &SerialPort::bytesSent, this,
            [this](const QByteArray &bytes) { record(true, bytes); });
    connect(&port, &SerialPort::bytesRead, this,
            [this](const QByteArray &bytes) { record(false, bytes); });
    // Closing the port while no log runs must not announce an end.
    connect(&port, &SerialPort::closed, this, [this] {
        if (recording())
            end({});
    });
}

WireLog::~WireLog()
{
    stop();
}

void WireLog::start(const QString &path)
{
    stop();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            QStringLiteral("Cannot create file \"%1\".").arg(path).toStdString());
    m_flushTimer.start();
}

void WireLog::stop()
{
    m_flushTimer.stop();
    if (m_file.isOpen())
        m_file.close();
}

QByteArray WireLog::entry(const QDateTime &time, bool sent, const QByteArray &bytes)
{
    QByteArray text = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")).toLatin1();
    text += sent ? "TX " : "RX ";
    for (const char c : bytes) {
        // Unsigned, so bytes from 0x80 up fail the range test instead of turning negative.
        // Carriage return becomes <0D>; the padding keeps two digits.
        const auto byte = quint8(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '<')
            text += c;
        else
            text += '<' + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0') + '>';
    }
    return text + "\r\n";
}

void WireLog::record(bool sent, const QByteArray &bytes)
{
    if (!recording())
        return;
    if (m_file.write(entry(m_clock(), sent, bytes)) < 0)
        end(m_file.errorString());
}

void WireLog::flush()
{
    if (recording() && !m_file.flush())
        end(m_file.errorString());
}

void WireLog::end(const QString &error)
{
    // Closing leaves the file name set, so path() still works below.
    stop();
    emit ended(error.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path(), error));
}
