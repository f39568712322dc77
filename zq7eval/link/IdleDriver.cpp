#include "link/IdleDriver.h"

#include "link/ModuleLink.h"

#include <QAbstractEventDispatcher>
#include <QThread>

IdleDriver::IdleDriver(ModuleLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    m_passes.setInterval(0);
    connect(&m_passes, &QTimer::timeout, this, &IdleDriver::runPass);
    connect(&m_link, &ModuleLink::pumpWanted, &m_passes, qOverload<>(&QTimer::start));
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleDriver::onAboutToBlock);
}

void IdleDriver::onAboutToBlock()
{
    if (!m_passes.isActive() && m_link.hasPendingWork())
        m_passes.start();
}

void IdleDriver::runPass()
{
    if (m_link.IdlePump())
        m_passes.stop();
    else
        m_passes.start();
}
