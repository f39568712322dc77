#include "link/TcpLink.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

TcpLink::TcpLink(QObject *parent) : QObject(parent), TcpClient1(this), m_reply(GreetingBytes, '\0')
{
    TcpClient1.setReadBufferSize(ReadBufferBytes);
    connect(&TcpClient1, &QTcpSocket::disconnected, this, &TcpLink::TcpClient1Disconnect);
    connect(&TcpClient1, &QTcpSocket::readyRead, this, &TcpLink::dropBetweenPasses);
}

// A connection still up goes down with the socket, without a line for a console that may
// already be gone.
TcpLink::~TcpLink()
{
    QObject::disconnect(&TcpClient1, nullptr, this, nullptr);
}

bool TcpLink::connectToServer(const QString &address, const QString &port)
{
    if (isConnected())
        return true;
    QHostAddress host;
    bool portIsNumber = false;
    const uint portNumber = port.trimmed().toUInt(&portIsNumber);
    if (!host.setAddress(address.trimmed()) || !portIsNumber || portNumber == 0 ||
        portNumber > 65535) {
        TcpClient1Error();
        return false;
    }
    m_closedHere = false;
    m_dropped = 0;
    TcpClient1.connectToHost(host, quint16(portNumber));
    if (!TcpClient1.waitForConnected(ConnectTimeoutMs)) {
        TcpClient1.abort();
        TcpClient1Error();
        return false;
    }
    TcpClient1Connect();
    return true;
}

bool TcpLink::isConnected() const
{
    return TcpClient1.state() == QAbstractSocket::ConnectedState;
}

void TcpLink::SetLinkLine(bool on)
{
    if (m_reading) {
        if (!send(controlPacket(on)))
            TcpClient1Error();
        return;
    }
    const QScopedValueRollback reading(m_reading, true);
    // Whatever is waiting came before the packet, so it cannot be the packet's answer.
    dropWaiting();
    if (!send(controlPacket(on))) {
        TcpClient1Error();
        return;
    }
    if (readWhileArriving(AnswerBytes)) {
        listReply(AnswerBytes);
        announceDropped();
    }
}

void TcpLink::close()
{
    if (TcpClient1.state() == QAbstractSocket::UnconnectedState)
        return;
    m_closedHere = true;
    TcpClient1.disconnectFromHost();
    if (TcpClient1.state() != QAbstractSocket::UnconnectedState)
        TcpClient1.abort();
}

QByteArray TcpLink::controlPacket(bool on)
{
    QByteArray packet(ControlPacketSize, '\0');
    packet[0] = 0x1B;
    packet[1] = 0x02;
    packet[5] = on ? 0x02 : 0x00;
    return packet;
}

QString TcpLink::listingLine(quint8 byte)
{
    const int value = byte;
    return QStringLiteral("%1  %2").arg(value, 2, 16, QLatin1Char('0')).toUpper().arg(value);
}

void TcpLink::TcpClient1Connect()
{
    emit consoleLine(ConnectedLine());
    if (readWhileArriving(GreetingBytes)) {
        listReply(GreetingBytes);
        announceDropped();
    }
}

void TcpLink::TcpClient1Disconnect()
{
    emit consoleLine(DisconnectedLine());
}

void TcpLink::TcpClient1Receive()
{
    emit consoleLine(ReceivedLine());
}

void TcpLink::TcpClient1Error()
{
    emit networkError();
}

bool TcpLink::send(const QByteArray &bytes)
{
    if (!isConnected() || TcpClient1.write(bytes) != bytes.size())
        return false;
    while (TcpClient1.bytesToWrite() > 0) {
        if (!TcpClient1.waitForBytesWritten(WriteTimeoutMs))
            return false;
    }
    return true;
}

// A pass ends when no data comes within ReadWaitMs, when its time or its reads are spent, or
// when the connection goes; what is still waiting then is dropped, never kept for the next pass.
bool TcpLink::readWhileArriving(int maxBytes)
{
    const QScopedValueRollback reading(m_reading, true);
    const QDeadlineTimer pass(PassLimitMs);
    for (int reads = 0; reads < PassLimitReads && !pass.hasExpired(); ++reads) {
        const int wait = int(std::min<qint64>(ReadWaitMs, pass.remainingTime()));
        if (!waitForData(wait))
            break;
        const QByteArray bytes = TcpClient1.read(maxBytes);
        m_reply.replace(0, bytes.size(), bytes);
        TcpClient1Receive();
    }
    dropWaiting();
    return endOfPass();
}

// Waits like WaitTime, handling the window's events, until data can be read, the connection
// goes or `ms` have passed. True when data can be read.
bool TcpLink::waitForData(int ms)
{
    if (TcpClient1.bytesAvailable() == 0 && isConnected() && ms > 0) {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        connect(&TcpClient1, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
        connect(&TcpClient1, &QTcpSocket::stateChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return TcpClient1.bytesAvailable() > 0;
}

// The server closing the connection (announced by the disconnection line) or the program
// closing it meanwhile ends the pass quietly; any other loss is a network error. False when
// nothing is to be listed.
bool TcpLink::endOfPass()
{
    if (isConnected() || TcpClient1.error() == QAbstractSocket::RemoteHostClosedError)
        return true;
    if (m_closedHere)
        return false;
    TcpClient1Error();
    return false;
}

void TcpLink::listReply(int count)
{
    for (int i = 0; i < count; ++i)
        emit consoleLine(listingLine(quint8(m_reply[i])));
}

// Between passes nobody waits for the server: what it sends is dropped as it comes, so that
// neither the socket nor the system's buffer behind it fills up.
void TcpLink::dropBetweenPasses()
{
    if (!m_reading)
        m_dropped += TcpClient1.skip(TcpClient1.bytesAvailable());
}

// Drops what can be read at once: the socket's buffer and what the system holds behind it.
void TcpLink::dropWaiting()
{
    qint64 dropped = 0;
    do
        dropped += TcpClient1.skip(TcpClient1.bytesAvailable());
    while (dropped < DropLimitBytes && isConnected() && TcpClient1.waitForReadyRead(0));
    m_dropped += dropped;
}

void TcpLink::announceDropped()
{
    if (m_dropped == 0)
        return;
    emit consoleLine(DroppedLine(m_dropped));
    m_dropped = 0;
}
