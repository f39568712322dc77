/*
 * Carries the option values between the settings file and plain structs. Reading builds a struct
 * with its defaults and passes each colour's default as the fallback, so a missing key keeps it.
 * The graph colours are walked through one table of key names and member pointers, which the
 * reader, the writer and both resets share.
 */
#include "OptionSettings.h"

#include "platform/IniFile.h"

#include <iterator>

namespace {

const QString ContWinColour = QStringLiteral("ContWin color");
const QString GraphColour = QStringLiteral("Graph color");
const QString GraphSetting = QStringLiteral("Graph setting");

constexpr int FreqPeakReset = 0xC0C0C0;
constexpr int TimePointReset = 0xFFFF00;

// Every colour key with its member, so reading and writing walk the same list.
struct ColourKey
{
    const char *key;
    int GraphColours::*member;
};

// The nine colours of Chart1 come first, then the nine of Chart2.
constexpr int FreqColourCount = 9;
// The position in this table matters: the resets split it at FreqColourCount, so a new Chart1
// colour goes before c2Main and raises that count. The key strings are what the settings file
// holds; renaming one loses the value stored under it.
constexpr ColourKey graphColourKeys[] = {
    {"c1Main", &GraphColours::c1Main},
    {"c1Over", &GraphColours::c1Over},
    {"c1Peak", &GraphColours::c1Peak},
    {"c1Start", &GraphColours::c1Start},
    {"c1End", &GraphColours::c1End},
    {"c1ThreLine", &GraphColours::c1ThreLine},
    {"c1AnaLine1", &GraphColours::c1AnaLine1},
    {"c1AnaLine2", &GraphColours::c1AnaLine2},
    {"c1CenterLine", &GraphColours::c1CenterLine},
    {"c2Main", &GraphColours::c2Main},
    {"c2Over", &GraphColours::c2Over},
    {"c2Start", &GraphColours::c2Start},
    {"c2End", &GraphColours::c2End},
    {"c2ThreLine", &GraphColours::c2ThreLine},
    {"c2AnaLine", &GraphColours::c2AnaLine},
    {"c2CenterLine", &GraphColours::c2CenterLine},
    {"c2Point", &GraphColours::c2Point},
    {"c2AreaLine", &GraphColours::c2AreaLine},
};

} // namespace

ConsoleColours readConsoleColours(const IniFile &ini)
{
    ConsoleColours c;
    c.Font = ini.readInteger(ContWinColour, "Font", c.Font);
    c.Back = ini.readInteger(ContWinColour, "Back", c.Back);
    return c;
}

GraphColours readGraphColours(const IniFile &ini)
{
    GraphColours g;
    // The member's present value is the fallback, so this must run on a freshly built GraphColours
    // to give the defaults.
    for (const ColourKey &k : graphColourKeys)
        g.*k.member = ini.readInteger(GraphColour, k.key, g.*k.member);
    return g;
}

OptionSettings OptionSettings::read(const IniFile &ini)
{
    OptionSettings s;
    s.consoleColours = readConsoleColours(ini);
    s.graphColours = readGraphColours(ini);
    s.ClipBoardImageType = ini.readInteger(GraphSetting, "ClipBoardImageType", 0);
    return s;
}

void OptionSettings::write(IniFile &ini) const
{
    ini.writeInteger(ContWinColour, "Back", consoleColours.Back);
    ini.writeInteger(ContWinColour, "Font", consoleColours.Font);
    for (const ColourKey &k : graphColourKeys)
        ini.writeInteger(GraphColour, k.key, graphColours.*k.member);
    ini.writeInteger(GraphSetting, "ClipBoardImageType", ClipBoardImageType);
}

void resetFreqColours(GraphColours &colours)
{
    const GraphColours defaults;
    // Indexes 0 to 8 are the Chart1 entries, so the Chart2 colours keep their values.
    for (int i = 0; i < FreqColourCount; ++i)
        colours.*graphColourKeys[i].member = defaults.*graphColourKeys[i].member;
    // Must follow the loop, which has just put the start-up default into c1Peak.
    colours.c1Peak = FreqPeakReset;
}

void resetTimeColours(GraphColours &colours)
{
    const GraphColours defaults;
    // Runs from index 9 to the table's end, so Chart2 entries appended there are reset too.
    for (int i = FreqColourCount; i < int(std::size(graphColourKeys)); ++i)
        colours.*graphColourKeys[i].member = defaults.*graphColourKeys[i].member;
    colours.c2Point = TimePointReset;
}
