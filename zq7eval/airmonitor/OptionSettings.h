#pragma once

#include "airmonitor/GraphColours.h"

class IniFile;

// Colours of the console screen, in the settings file's colour format 0x00BBGGRR.
struct ConsoleColours
{
    int Font = 16777215;
    int Back = 8388608;
};

ConsoleColours readConsoleColours(const IniFile &ini);
GraphColours readGraphColours(const IniFile &ini);

// What the options dialog stores: both colour sections and the clipboard image type.
struct OptionSettings
{
    ConsoleColours consoleColours;
    GraphColours graphColours;
    int ClipBoardImageType = 0; // 0 EMF, 1 WMF, 2 BMP

    static OptionSettings read(const IniFile &ini);
    // Writes every key in the dialog's order: Back, Font, the graph colours, the image type.
    void write(IniFile &ini) const;
};

// "初期値" of the two colour groups. The reset values of c1Peak and c2Point differ from the
// start-up defaults.
void resetFreqColours(GraphColours &colours);
void resetTimeColours(GraphColours &colours);
