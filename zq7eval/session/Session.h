#pragma once

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/TimeScan.h"
#include "link/IdleDriver.h"
#include "link/LinkSettings.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CHPlan.h"

#include <functional>

// One measuring session: the port, the module link on it and the idle driver that runs its
// pump, the link's own settings, the channel plan with the current model, the measured data and
// both measurements. It has no widgets: the main window and its pages are handed it, zq7scan
// holds one, and a test can sweep on one without any window.
class Session
{
public:
    // The owner's handlers of the port and the link, connected before the measurements connect
    // theirs, so they run first: zq7scan ends its run on a lost reply before a sweep moves on.
    using LinkWiring = std::function<void(SerialPort &port, ModuleLink &link)>;

    explicit Session(const LinkWiring &wireFirst = {});
    // The port closes before the link, the driver and the measurements on it go.
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    SerialPort &port() { return m_line.port; }
    ModuleLink &link() { return m_line.link; }
    CHPlan &plan() { return m_plan; }
    const CHPlan &plan() const { return m_plan; }
    MeasurementData &data() { return m_data; }
    const MeasurementData &data() const { return m_data; }
    FreqScan &freq() { return m_freq; }
    TimeScan &time() { return m_time; }

    const LinkSettings &linkSettings() const { return m_linkSettings; }
    // Takes the [Link] keys and gives the link its reply timeout.
    void applyLinkSettings(const LinkSettings &settings);
    void setReconnect(bool on) { m_linkSettings.Reconnect = on; }

private:
    // The port and the link on it, handed to the owner's wiring as soon as they exist.
    struct Line
    {
        explicit Line(const LinkWiring &wireFirst);
        SerialPort port;
        ModuleLink link{port};
    };

    Line m_line;
    IdleDriver m_driver{m_line.link};
    LinkSettings m_linkSettings;
    CHPlan m_plan;
    MeasurementData m_data;
    TimeScan m_time{m_line.link, m_data};
    FreqScan m_freq{m_line.link, m_data, m_plan, m_time};
};
