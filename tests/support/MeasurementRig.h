#pragma once

#include "session/Session.h"

// Both measurements on one measuring session, as the main window holds it: a port (closed
// until a test opens it), the link on it in frequency monitoring, a 434 MHz model (channels 0
// to 63) and the measured data. A fixture that runs the simulator holds it before the rig (as
// an earlier base or member), so that the port closes before the simulator ends.
struct MeasurementRig
{
    MeasurementRig()
    {
        plan.SetModelList(QStringLiteral("All"));
        plan.LoadModel(1);
        link.setMonitorMode(MonitorMode::MonitorFreq);
    }

    Session session;
    SerialPort &port = session.port();
    ModuleLink &link = session.link();
    CHPlan &plan = session.plan();
    MeasurementData &data = session.data();
    TimeScan &time = session.time();
    FreqScan &freq = session.freq();
};
