#include "ModuleSettingsLines.h"

#include "link/ModuleLink.h"
#include "module/CommandSet.h"

#include <algorithm>

QStringList moduleSettingsLines(const SettingsCapture &capture)
{
    QStringList lines;
    if (capture.channelCaptured())
        lines << CommandSet::setChannel(capture.SavedChannel());
    if (capture.eiCaptured())
        lines << CommandSet::setEi(capture.SavedEI());
    return lines;
}

QStringList linesAfterReopen(bool airMonitorShown, const LineDrop &drop,
                             const SettingsCapture &capture)
{
    if (airMonitorShown)
        return CommandSet::airMonitorEntry();
    // The line on the wire at the drop may not have reached the module: all of it goes again.
    const QStringList restore = moduleSettingsLines(capture);
    const bool owed = drop.airMonitorShown ||
                      std::any_of(restore.begin(), restore.end(), [&](const QString &line) {
                          return drop.unsentLines.contains(line);
                      });
    return owed ? restore : QStringList();
}

void queueAirMonitorEntry(ModuleLink &link)
{
    link.armCapture();
    link.queueInWireOrder(CommandSet::airMonitorEntry());
}
