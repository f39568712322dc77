#include "link/IdleDriver.h"

#include "link/ModuleLink.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QScopedValueRollback>

IdleDriver::IdleDriver(ModuleLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    m_batches.setInterval(0);
    connect(&m_batches, &QTimer::timeout, this, &IdleDriver::runBatch);
    connect(&m_link, &ModuleLink::pumpWanted, this, &IdleDriver::wake);
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleDriver::onAboutToBlock);
}

void IdleDriver::onAboutToBlock()
{
    if (!m_batches.isActive() && m_link.hasPendingWork())
        m_batches.start();
}

// Restarting a running timer costs a timer registration; bytes often arrive while it runs.
void IdleDriver::wake()
{
    if (!m_batches.isActive())
        m_batches.start();
}

void IdleDriver::runBatch()
{
    // A reply handler that waits handles events, this timer's among them; the outer batch
    // decides when to stop.
    if (m_inBatch)
        return;
    const QScopedValueRollback inBatch(m_inBatch, true);
    if (runPasses())
        m_batches.stop();
    else if (!m_batches.isActive())
        m_batches.start();
}

// True when the pump answered Done, false when the budget ran out first.
bool IdleDriver::runPasses()
{
    const QDeadlineTimer budget(BatchBudgetMs);
    do {
        for (int i = 0; i < PassesPerClockLook; ++i) {
            if (m_link.IdlePump())
                return true;
        }
    } while (!budget.hasExpired());
    return false;
}
