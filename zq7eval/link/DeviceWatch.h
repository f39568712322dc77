#pragma once

#include "link/LinkOpening.h"

#include <QObject>
#include <QTimer>

class ModuleLink;

// After the serial line has dropped, looks for the port's device at most once a second and
// opens it again as the port button does, without a message, when it is back and DSR is on.
// A device that is back with DSR off is kept open with DTR off until DSR comes on, so the
// module's control line does not pulse once a second meanwhile. Nothing here waits: the window
// goes on, and the owner runs the opening steps once deviceBack is reported.
class DeviceWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int LookIntervalMs = 1000;

    explicit DeviceWatch(ModuleLink &link, QObject *parent = nullptr);

    void start();
    // Stops looking; a port opened by the watch and not yet reported is closed again.
    void stop();
    bool isWatching() const { return m_looks.isActive(); }

signals:
    // The port is open again with DSR on; the watch has stopped.
    void deviceBack();

private:
    void look();
    void settled();
    void report();

    ModuleLink &m_link;
    LinkOpening m_opening;
    QTimer m_looks;
    QTimer m_settle;
    bool m_holding = false; // the port is open and waits for DSR
};
