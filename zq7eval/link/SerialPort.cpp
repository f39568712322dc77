/*
 * Wraps the Qt serial port for the module link: it opens the device with the stored settings,
 * passes bytes both ways and reports line changes and errors as signals. Modem lines and the
 * driver's error counters are read through m_modemLines, once when opening and then by a poll
 * timer that emits only differences. Errors from Qt arrive in onError(), which closes the port
 * when the device fails. Opening and writing report failure by throwing SerialPortError.
 */
#include "link/SerialPort.h"

#include <sys/ioctl.h>

namespace {

QSerialPort::StopBits stopBitsOf(const QString &name)
{
    if (name == QLatin1String("1.5"))
        return QSerialPort::OneAndHalfStop;
    return name == QLatin1String("2") ? QSerialPort::TwoStop : QSerialPort::OneStop;
}

QSerialPort::Parity parityOf(const QString &name)
{
    if (name == QLatin1String("Odd"))
        return QSerialPort::OddParity;
    if (name == QLatin1String("Even"))
        return QSerialPort::EvenParity;
    if (name == QLatin1String("Mark"))
        return QSerialPort::MarkParity;
    return name == QLatin1String("Space") ? QSerialPort::SpaceParity : QSerialPort::NoParity;
}

std::optional<QSerialPort::FlowControl> flowControlOf(const QString &name)
{
    if (name == QLatin1String("Hardware"))
        return QSerialPort::HardwareControl;
    if (name == QLatin1String("Software"))
        return QSerialPort::SoftwareControl;
    if (name == QLatin1String("None"))
        return QSerialPort::NoFlowControl;
    return std::nullopt; // "Custom": the detailed settings stay as they are
}

} // namespace

SerialPort::SerialPort(QObject *parent)
    : QObject(parent), m_modemLines(std::make_unique<DriverModemLines>())
{
    m_pollTimer.setInterval(PollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &SerialPort::pollModemLines);
    // The signal carries only the number of waiting bytes; they stay in the port until read()
    // takes them.
    connect(&m_port, &QSerialPort::readyRead, this,
            [this] { emit dataReceived(m_port.bytesAvailable()); });
    connect(&m_port, &QSerialPort::bytesWritten, this, &SerialPort::onBytesWritten);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort() = default;

// Takes ownership and destroys the previous reader. Call it before open(), because m_reportsLines
// and the first error counts are taken from the reader there.
void SerialPort::setModemLines(std::unique_ptr<ModemLines> modemLines)
{
    m_modemLines = std::move(modemLines);
}

void SerialPort::open()
{
    // An open port is left alone, so changed settings take effect only after closing and opening
    // again.
    if (m_port.isOpen())
        return;
    const QString device = m_settings.devicePath();
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite))
        throw SerialPortError(m_port.errorString().toStdString(),
                              openProblemOf(m_port.error(), device), device);
    try {
        configure();
    } catch (...) {
        // Closes the Qt port directly, so a failed configuration emits no closed signal, and the
        // caller gets only the exception.
        m_port.close();
        throw;
    }
    m_open = true;
    readInitialLines();
}

void SerialPort::configure()
{
    // Stops at the first setting the port refuses, so the error text thrown below belongs to that
    // one. The data bit names convert directly because Qt's enum values are the bit counts 5 to 8.
    const bool ok = m_port.setBaudRate(m_settings.baudRateValue()) &&
                    m_port.setDataBits(QSerialPort::DataBits(m_settings.dataBits.toInt())) &&
                    m_port.setStopBits(stopBitsOf(m_settings.stopBits)) &&
                    m_port.setParity(parityOf(m_settings.parity));
    const auto flow = flowControlOf(m_settings.flowControl);
    if (!ok || (flow && !m_port.setFlowControl(*flow)))
        throw SerialPortError(m_port.errorString().toStdString());
}

void SerialPort::readInitialLines()
{
    const auto lines = m_modemLines->lines(m_port.handle());
    m_reportsLines = lines.has_value();
    // Errors counted before opening form the starting point and are not reported as new.
    m_counts = m_modemLines->errorCounts(m_port.handle());
    // Forgets the lines of the previous session, so the first reading is compared with the default
    // state. A device that reports no lines is treated as having CTS and DSR on.
    m_lines = {};
    updateLines(lines.value_or(ModemLineState{true, true}));
    if (m_reportsLines || m_counts)
        m_pollTimer.start();
}

void SerialPort::close()
{
    m_pollTimer.stop();
    // Noted before the state is cleared, so that closing an already closed port emits nothing.
    const bool wasOpen = m_open || m_port.isOpen();
    m_open = false;
    if (m_port.isOpen())
        m_port.close();
    if (wasOpen)
        emit closed();
}

qint64 SerialPort::unreadBytes() const
{
    // Adds what Qt has buffered to what still lies in the driver: 10 and 6 bytes give 16. If the
    // driver cannot be asked, only Qt's part counts.
    int inDriver = 0;
    if (m_port.handle() < 0 || ::ioctl(m_port.handle(), FIONREAD, &inDriver) != 0)
        inDriver = 0;
    return m_port.bytesAvailable() + inDriver;
}

QByteArray SerialPort::read(qint64 maxBytes)
{
    const QByteArray bytes = m_port.read(maxBytes);
    if (!bytes.isEmpty())
        emit bytesRead(bytes);
    return bytes;
}

void SerialPort::write(const QString &text)
{
    if (!m_port.isOpen())
        throw SerialPortError("the port is closed");
    // One byte goes out per character, its low 8 bits, matching the console's one character per
    // byte.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode() & 0xFF);
    if (m_port.write(bytes) != bytes.size())
        throw SerialPortError(m_port.errorString().toStdString());
    emit bytesSent(bytes);
    // Waits a limited time for the output. The result is not checked here because a timeout comes
    // back through onError() as TxFull.
    if (m_port.bytesToWrite() > 0)
        m_port.waitForBytesWritten(WriteTimeoutMs);
}

void SerialPort::clearBuffers()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
}

// A device without modem lines refuses DTR; that is nothing to report.
void SerialPort::setDtr(bool on)
{
    if (!m_port.isOpen())
        return;
    // Qt may report the refusal while the call is still running; the flag makes onError() pass
    // over an unsupported operation for that time only.
    m_changingDtr = true;
    m_port.setDataTerminalReady(on);
    m_changingDtr = false;
    m_port.clearError();
}

void SerialPort::pollModemLines()
{
    if (!m_port.isOpen())
        return;
    if (m_reportsLines) {
        // A failed reading keeps the last known lines instead of reporting them as off.
        if (const auto lines = m_modemLines->lines(m_port.handle()))
            updateLines(*lines);
    }
    if (const LineErrors errors = newCounterErrors())
        emit lineErrors(errors);
}

void SerialPort::updateLines(const ModemLineState &lines)
{
    const ModemLineState previous = m_lines;
    // Stored before the signals go out, so that a slot asking for the lines sees the new state.
    m_lines = lines;
    if (lines.cts != previous.cts)
        emit ctsChanged(lines.cts);
    if (lines.dsr != previous.dsr)
        emit dsrChanged(lines.dsr);
}

LineErrors SerialPort::newCounterErrors()
{
    if (!m_counts)
        return {};
    const auto counts = m_modemLines->errorCounts(m_port.handle());
    if (!counts)
        return {};
    LineErrors errors;
    // Any difference counts, not only a larger number, so a counter that wraps round is noticed
    // too. A parity count going from 3 to 5 between two polls sets RxParity once.
    errors.setFlag(LineError::Frame, counts->frame != m_counts->frame);
    errors.setFlag(LineError::RxParity, counts->parity != m_counts->parity);
    errors.setFlag(LineError::Overrun, counts->overrun != m_counts->overrun);
    errors.setFlag(LineError::Break, counts->brk != m_counts->brk);
    errors.setFlag(LineError::RxOver, counts->bufferOverrun != m_counts->bufferOverrun);
    // The new counts become the reference, so each error is reported by one poll only; after a
    // failed reading the old reference stays.
    m_counts = counts;
    return errors;
}

void SerialPort::onBytesWritten()
{
    // Qt signals each written portion, but outputEmpty is meant for the last one, when nothing is
    // left in its buffer.
    if (m_port.bytesToWrite() == 0)
        emit outputEmpty();
}

// A vanished device makes the port repeat its read or resource error until it is closed.
void SerialPort::onError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        // After the first such error the port is closed, so repeats do nothing. DSR is reported
        // off whatever its last state, and after the closed signal, so listeners also learn of the
        // loss on a device without modem lines.
        if (m_port.isOpen()) {
            close();
            m_lines.dsr = false;
            emit dsrChanged(false);
        }
        break;
    case QSerialPort::WriteError:
        emit lineErrors(LineError::IO);
        break;
    case QSerialPort::TimeoutError: // only writes wait: the output did not drain in time
        emit lineErrors(LineError::TxFull);
        break;
    case QSerialPort::UnsupportedOperationError:
        if (!m_changingDtr)
            emit lineErrors(LineError::Mode);
        break;
    default:
        break;
    }
}
