#include "ModuleSettingsLines.h"

#include "link/ModuleLink.h"
#include "module/CommandSet.h"

QStringList moduleSettingsLines(const SettingsCapture &capture)
{
    QStringList lines;
    if (capture.channelCaptured())
        lines << CommandSet::setChannel(capture.SavedChannel());
    if (capture.eiCaptured())
        lines << CommandSet::setEi(capture.SavedEI());
    return lines;
}

void queueAirMonitorEntry(ModuleLink &link)
{
    link.armCapture();
    link.queueInWireOrder(CommandSet::airMonitorEntry());
}
