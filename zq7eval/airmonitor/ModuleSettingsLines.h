#pragma once

#include "link/SettingsCapture.h"

#include <QStringList>

// The lines that give the module back its own channel and EI, in wire order. Only values
// actually read from the module are given back: a module that never answered keeps its own
// settings instead of being set to channel 0 and EI 0.
QStringList moduleSettingsLines(const SettingsCapture &capture);
