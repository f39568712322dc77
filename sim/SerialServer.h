#pragma once

#include <QByteArray>
#include <QString>

namespace zq7sim {

// What the serial server reports to the simulator.
class SerialServerHost
{
public:
    virtual ~SerialServerHost() = default;
    virtual void serverTraffic(bool incoming, const QByteArray &bytes) = 0;
    virtual void controlLineSwitched(bool on) = 0;
    virtual void serverConnectionChanged() = 0;
};

// The LAN kits' serial-to-Ethernet server as the program sees it: a TCP listener on the
// loopback address that greets each connection and answers each control packet. One client
// at a time; a new connection replaces the old one.
class SerialServer
{
public:
    explicit SerialServer(SerialServerHost &host) : host_(host) {}
    ~SerialServer();
    SerialServer(const SerialServer &) = delete;
    SerialServer &operator=(const SerialServer &) = delete;

    bool listen(int port, QString *error);
    void close();
    int port() const { return port_; }
    int listenFd() const { return listenFd_; }
    int clientFd() const { return clientFd_; }
    bool hasClient() const { return clientFd_ >= 0; }

    void setGreeting(const QByteArray &bytes) { greeting_ = bytes.left(10); }
    void acceptClient();
    void readClient();
    // Closes the client's connection, as a server that goes away does.
    void closeClient();

private:
    void takePackets();
    void send(const QByteArray &bytes);
    void dropClient();

    SerialServerHost &host_;
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
    QByteArray greeting_;
    QByteArray pending_;
};

} // namespace zq7sim
