#pragma once

#include <QObject>
#include <QTimer>

class SerialPort;

// After the serial line has dropped, looks for the port's device at most once a second and opens
// it again without a message when it is back and DSR is on. Nothing here waits: the window goes
// on meanwhile, and the owner runs the opening steps once deviceBack is reported.
class DeviceWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int LookIntervalMs = 1000;
    // As long as the port button lets a freshly opened port settle before DSR is asked.
    static constexpr int SettleMs = 200;

    explicit DeviceWatch(SerialPort &port, QObject *parent = nullptr);

    void start();
    // Stops looking; a port opened by the watch and not yet reported is closed again.
    void stop();

signals:
    // The port is open again with DSR on; the watch has stopped.
    void deviceBack();

private:
    void look();
    void settled();

    SerialPort &m_port;
    QTimer m_looks;
    QTimer m_settle;
};
