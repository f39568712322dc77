#pragma once

#include "link/LineErrors.h"
#include "link/ModemLines.h"
#include "link/OpenProblem.h"
#include "link/PortSettings.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>

class SerialPortError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    SerialPortError(const std::string &message, OpenProblem problem, const QString &device)
        : std::runtime_error(message), m_problem(problem), m_cause(openProblemText(problem, device))
    {
    }

    OpenProblem problem() const { return m_problem; }
    // Why opening failed and what to do about it, when the device exists but could not be
    // had; empty otherwise.
    const QString &cause() const { return m_cause; }

private:
    OpenProblem m_problem = OpenProblem::None;
    QString m_cause;
};

// The serial port as the program uses it: text written one byte per character, both buffers
// cleared at once, DTR, custom rates, and the events data received, output empty, CTS and DSR
// changes and line errors. Modem lines and error counters are polled while the port is open;
// a port whose device vanishes is closed at once and reported as DSR going off.
class SerialPort : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollIntervalMs = 50;
    static constexpr int WriteTimeoutMs = 3000;

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    PortSettings &settings() { return m_settings; }
    const PortSettings &settings() const { return m_settings; }
    void setModemLines(std::unique_ptr<ModemLines> modemLines);

    // Throws SerialPortError when the port cannot be opened with the settings.
    void open();
    void close();
    bool isOpen() const { return m_open; }

    // False when the open device cannot report its modem lines; DSR and CTS then count as on.
    bool reportsModemLines() const { return m_reportsLines; }
    bool dsr() const { return m_lines.dsr; }
    bool cts() const { return m_lines.cts; }

    qint64 bytesAvailable() const { return m_port.bytesAvailable(); }
    // Received bytes not yet read, the driver's included (those Qt has not yet been told of).
    qint64 unreadBytes() const;
    QByteArray read(qint64 maxBytes);
    // Each character goes out as one byte, its low 8 bits. Throws SerialPortError when the port
    // is closed or refuses the bytes; returns when they are handed over or the timeout ends.
    void write(const QString &text);
    void clearBuffers();
    void setDtr(bool on);

    // One look at the modem lines and error counters (the poll timer's work).
    void pollModemLines();

signals:
    void dataReceived(qint64 waiting);
    void outputEmpty();
    void ctsChanged(bool on);
    void dsrChanged(bool on);
    void lineErrors(LineErrors errors);
    // The bytes as they crossed the port, for a log of the wire.
    void bytesSent(const QByteArray &bytes);
    void bytesRead(const QByteArray &bytes);
    void closed();

private:
    void configure();
    void onError(QSerialPort::SerialPortError error);
    void onBytesWritten();
    void readInitialLines();
    void updateLines(const ModemLineState &lines);
    LineErrors newCounterErrors();

    PortSettings m_settings;
    QSerialPort m_port;
    QTimer m_pollTimer;
    std::unique_ptr<ModemLines> m_modemLines;
    ModemLineState m_lines;
    std::optional<LineErrorCounts> m_counts;
    bool m_reportsLines = false;
    bool m_changingDtr = false;
    bool m_open = false; // asked once per idle pass, so kept here
};
