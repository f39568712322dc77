#include "link/TcpLink.h"

#include <QHostAddress>

TcpLink::TcpLink(QObject *parent) : QObject(parent), TcpClient1(this), m_reply(GreetingBytes, '\0')
{
    connect(&TcpClient1, &QTcpSocket::disconnected, this, &TcpLink::TcpClient1Disconnect);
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
    if (!send(controlPacket(on))) {
        TcpClient1Error();
        return;
    }
    if (readWhileArriving(AnswerBytes))
        listReply(AnswerBytes);
}

void TcpLink::close()
{
    if (TcpClient1.state() == QAbstractSocket::UnconnectedState)
        return;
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
    emit consoleLine(ConnectedLine);
    if (readWhileArriving(GreetingBytes))
        listReply(GreetingBytes);
}

void TcpLink::TcpClient1Disconnect()
{
    emit consoleLine(DisconnectedLine);
}

void TcpLink::TcpClient1Receive()
{
    emit consoleLine(ReceivedLine);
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

// A wait that ends without data, or with the server closing the connection (announced by the
// disconnection line), ends the reading; any other failure is a network error.
bool TcpLink::readWhileArriving(int maxBytes)
{
    while (TcpClient1.bytesAvailable() > 0 || TcpClient1.waitForReadyRead(ReadWaitMs)) {
        const QByteArray bytes = TcpClient1.read(maxBytes);
        m_reply.replace(0, bytes.size(), bytes);
        TcpClient1Receive();
    }
    const auto error = TcpClient1.error();
    if (error == QAbstractSocket::SocketTimeoutError ||
        error == QAbstractSocket::RemoteHostClosedError)
        return true;
    TcpClient1Error();
    return false;
}

void TcpLink::listReply(int count)
{
    for (int i = 0; i < count; ++i)
        emit consoleLine(listingLine(quint8(m_reply[i])));
}
