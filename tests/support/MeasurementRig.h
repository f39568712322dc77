#pragma once

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/TimeScan.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CHPlan.h"

// Both measurements on the link's core, as the main window wires them: a port (closed until a
// test opens it), the link on it in frequency monitoring, a 434 MHz model (channels 0 to 63)
// and the measured data. A fixture that runs the simulator holds it before the rig (as an
// earlier base or member), so that the port closes before the simulator ends.
struct MeasurementRig
{
    MeasurementRig()
    {
        plan.SetModelList(QStringLiteral("All"));
        plan.LoadModel(1);
        link.setMonitorMode(MonitorMode::MonitorFreq);
    }

    SerialPort port;
    ModuleLink link{port};
    CHPlan plan;
    MeasurementData data;
    TimeScan time{link, data};
    FreqScan freq{link, data, plan, time};
};
