#pragma once

#include "link/SettingsCapture.h"

class ModuleLink;

#include <QStringList>

// The lines that give the module back its own channel and EI, in wire order. Only values
// actually read from the module are given back: a module that never answered keeps its own
// settings instead of being set to channel 0 and EI 0.
QStringList moduleSettingsLines(const SettingsCapture &capture);

// Some line that gives the module back its own settings is among these unsent lines.
bool givingBackUnsent(const QStringList &unsentLines, const SettingsCapture &capture);

// Where the session stood when the serial line dropped.
struct LineDrop
{
    bool airMonitorShown = false;
    QStringList unsentLines; // still queued, in wire order
};

// What a link reopened after a drop sends after its opening lines, so the session goes on where
// it is: on the Air monitor page its entry again, without a capture (the module's own values
// stay those read at the first entry); elsewhere the module's settings given back again when
// they were owed at the drop (the Air monitor shown, or some of the giving back still unsent).
QStringList linesAfterReopen(bool airMonitorShown, const LineDrop &drop,
                             const SettingsCapture &capture);

// Entering the Air monitor: the module's own channel and EI are read (the capture armed) before
// the measurements retune it, and all EIs are listened to while it measures. Entered again
// while the giving back of the last visit is still queued, the values read then are kept.
void queueAirMonitorEntry(ModuleLink &link);
