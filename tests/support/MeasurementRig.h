#pragma once

#include "session/Session.h"

// The measuring session that the program and zq7scan run, in frequency monitoring with a
// 434 MHz model (channels 0 to 63); its port stays closed until a test opens it. The references
// name its parts as the tests use them. A fixture that runs the simulator holds it before the
// rig (as an earlier base or member), so that the port closes before the simulator ends.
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
