#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

// The LAN kits' TCP connection to the serial-to-Ethernet server (TcpClient1). It carries only
// the control-line packets and the server's answers to them; answers are announced and listed
// on the console, never parsed. Its calls return only when done, the way the program relies on:
// connecting waits up to ConnectTimeoutMs, and a read pass goes on while data arrives within
// ReadWaitMs of the last arrival, for at most PassLimitMs and PassLimitReads reads. What the
// server sends beyond a pass, or between passes, is no answer to any packet: it is read and
// dropped as it comes, and each pass ends with one line that counts what was dropped. The
// socket buffers at most ReadBufferBytes, so a server that never stops talking costs no memory.
// While a pass waits for data the window's events are handled, so a server that keeps talking
// never holds the window. Every signal is emitted inside these calls, on the GUI thread.
class TcpLink : public QObject
{
    Q_OBJECT

public:
    static constexpr int ConnectTimeoutMs = 5000;
    static constexpr int WriteTimeoutMs = 5000;
    static constexpr int ReadWaitMs = 500;
    static constexpr int PassLimitMs = 2000;
    static constexpr int PassLimitReads = 16;
    static constexpr int ReadBufferBytes = 4096;
    // Dropping what is waiting stops after this much: a flood would never leave a quiet moment.
    static constexpr int DropLimitBytes = 1024 * 1024;
    static constexpr int GreetingBytes = 10;
    static constexpr int AnswerBytes = 5;
    static constexpr int ControlPacketSize = 9;
    static QString ConnectedLine() { return tr("XPortが接続されました"); }
    static QString ReceivedLine() { return tr("XPortからデータを受信しました"); }
    static QString DisconnectedLine() { return tr("XPort切断されました"); }
    static QString DroppedLine(qint64 bytes)
    {
        return tr("XPortからの余分なデータ %1 バイトを破棄しました").arg(bytes);
    }

    explicit TcpLink(QObject *parent = nullptr);
    ~TcpLink() override;

    // Connects to the server and lists its greeting. The address must be an IP address: a host
    // name would need a lookup that cannot be bounded. False (after networkError) on failure.
    bool connectToServer(const QString &address, const QString &port);
    bool isConnected() const;
    // Sends the control packet that switches the module's control line, then lists the answer.
    // Called while a read pass is waiting (from a window event), it only sends: the running
    // pass reads the answer.
    void SetLinkLine(bool on);
    // Closes the connection; nothing happens when it is not up.
    void close();

    // Bytes received so far: each read stores at the start and leaves the rest as it was.
    const QByteArray &replyBuffer() const { return m_reply; }

    static QByteArray controlPacket(bool on);
    // A byte as the listing shows it: two upper-case hexadecimal digits, two spaces, decimal.
    static QString listingLine(quint8 byte);

signals:
    // A whole line for the end of the console.
    void consoleLine(const QString &line);
    // A socket operation failed: the program must end with the network-error notice.
    void networkError();

private:
    // The socket's events: connected (a console line, then the kit's greeting is read),
    // disconnected and received (a console line each), failed (networkError).
    void TcpClient1Connect();
    void TcpClient1Disconnect();
    void TcpClient1Receive();
    void TcpClient1Error();
    bool send(const QByteArray &bytes);
    bool readWhileArriving(int maxBytes);
    bool waitForData(int ms);
    bool endOfPass();
    void listReply(int count);
    void dropBetweenPasses();
    void dropWaiting();
    void announceDropped();

    QTcpSocket TcpClient1;
    QByteArray m_reply;
    bool m_reading = false;
    qint64 m_dropped = 0;      // bytes dropped since the last pass's announcement
    bool m_closedHere = false; // the connection was closed by the program, not lost
};
