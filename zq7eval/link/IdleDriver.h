#pragma once

#include <QObject>
#include <QTimer>

class ModuleLink;

// Runs the idle pump the way an idle event would: when the event loop is about to wait and the
// pump has something to do, and then until the pump answers Done. One turn of the event loop
// costs far more than a pass, so each turn runs a batch of passes (each still exactly one pass)
// until the pump answers Done or the batch's time is used up; the loop then handles its events
// (a data-received event refills the ring) and the next turn goes on. An idle program sleeps.
class IdleDriver : public QObject
{
    Q_OBJECT

public:
    // How long one batch may keep the event loop from its events.
    static constexpr int BatchBudgetMs = 4;
    // Passes between two looks at the clock; a pass is far shorter than a look.
    static constexpr int PassesPerClockLook = 64;

    explicit IdleDriver(ModuleLink &link, QObject *parent = nullptr);

private:
    void onAboutToBlock();
    void wake();
    void runBatch();
    bool runPasses();

    ModuleLink &m_link;
    QTimer m_batches;
    bool m_inBatch = false;
};
