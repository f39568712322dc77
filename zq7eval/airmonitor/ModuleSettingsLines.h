#pragma once

#include "link/SettingsCapture.h"

class ModuleLink;

#include <QStringList>

// The lines that give the module back its own channel and EI, in wire order. Only values
// actually read from the module are given back: a module that never answered keeps its own
// settings instead of being set to channel 0 and EI 0.
QStringList moduleSettingsLines(const SettingsCapture &capture);

// Entering the Air monitor: the module's own channel and EI are read (the capture armed) before
// the measurements retune it, and all EIs are listened to while it measures.
void queueAirMonitorEntry(ModuleLink &link);
