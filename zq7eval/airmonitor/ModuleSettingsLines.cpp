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

bool givingBackUnsent(const QStringList &unsentLines, const SettingsCapture &capture)
{
    const QStringList restore = moduleSettingsLines(capture);
    return std::any_of(restore.begin(), restore.end(),
                       [&](const QString &line) { return unsentLines.contains(line); });
}

QStringList linesAfterReopen(bool airMonitorShown, const LineDrop &drop,
                             const SettingsCapture &capture)
{
    if (airMonitorShown)
        return CommandSet::airMonitorEntry();
    // The line on the wire at the drop may not have reached the module: all of it goes again.
    const bool owed = drop.airMonitorShown || givingBackUnsent(drop.unsentLines, capture);
    return owed ? moduleSettingsLines(capture) : QStringList();
}

void queueAirMonitorEntry(ModuleLink &link)
{
    // Entered again before the giving back of the last visit has gone out: the module still has
    // the Air monitor's values, and the saved ones are still its own, so they are not read again.
    if (givingBackUnsent(link.queue().unsentLines(), link.capture())) {
        link.queueInWireOrder({CommandSet::eiAll()});
        return;
    }
    link.armCapture();
    link.queueInWireOrder(CommandSet::airMonitorEntry());
}
