#include "link/DeviceWatch.h"

#include "link/SerialPort.h"

#include <QFileInfo>

DeviceWatch::DeviceWatch(SerialPort &port, QObject *parent) : QObject(parent), m_port(port)
{
    m_looks.setInterval(LookIntervalMs);
    m_settle.setInterval(SettleMs);
    m_settle.setSingleShot(true);
    connect(&m_looks, &QTimer::timeout, this, &DeviceWatch::look);
    connect(&m_settle, &QTimer::timeout, this, &DeviceWatch::settled);
}

void DeviceWatch::start()
{
    m_looks.start();
}

void DeviceWatch::stop()
{
    m_looks.stop();
    if (m_settle.isActive()) {
        m_settle.stop();
        m_port.close();
    }
}

// A device that is not there is not even tried, so a missing adapter costs one look a second.
void DeviceWatch::look()
{
    if (m_port.isOpen() || !QFileInfo::exists(m_port.settings().systemPortName()))
        return;
    try {
        m_port.open();
    } catch (const SerialPortError &) {
        return; // not ready yet: the next look tries again
    }
    m_settle.start();
}

void DeviceWatch::settled()
{
    if (!m_port.isOpen())
        return; // gone again while settling
    if (!m_port.dsr()) {
        m_port.close();
        return;
    }
    m_looks.stop();
    emit deviceBack();
}
