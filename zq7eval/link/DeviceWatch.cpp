#include "link/DeviceWatch.h"

#include "link/ModuleLink.h"
#include "link/SerialPort.h"

#include <QFileInfo>

DeviceWatch::DeviceWatch(ModuleLink &link, QObject *parent)
    : QObject(parent), m_link(link), m_opening(link)
{
    m_looks.setInterval(LookIntervalMs);
    m_settle.setInterval(LinkOpening::SettleMs);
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
    if (m_settle.isActive() || m_holding) {
        m_settle.stop();
        m_holding = false;
        m_link.port().close();
    }
}

// A device that is not there is not even tried, so a missing adapter costs one look a second.
void DeviceWatch::look()
{
    SerialPort &port = m_link.port();
    if (m_holding && port.isOpen()) {
        if (port.dsr())
            report();
        return;
    }
    m_holding = false; // a held port whose device went away is looked for again
    if (port.isOpen() || m_settle.isActive() || !QFileInfo::exists(port.settings().devicePath()))
        return;
    if (m_opening.openPort().opened())
        m_settle.start();
}

void DeviceWatch::settled()
{
    SerialPort &port = m_link.port();
    if (m_opening.checkSettled().opened()) {
        report();
    } else if (port.isOpen()) {
        m_holding = true;
        port.setDtr(false);
    }
}

void DeviceWatch::report()
{
    m_looks.stop();
    m_holding = false;
    emit deviceBack();
}
