#pragma once

#include <QObject>
#include <QTimer>

class ModuleLink;

// Runs the idle pump the way an idle event would: when the event loop is about to wait and the
// pump has something to do, and then pass after pass (a zero-interval timer) until the pump
// answers Done. An idle program therefore sleeps.
class IdleDriver : public QObject
{
    Q_OBJECT

public:
    explicit IdleDriver(ModuleLink &link, QObject *parent = nullptr);

private:
    void onAboutToBlock();
    void runPass();

    ModuleLink &m_link;
    QTimer m_passes;
};
