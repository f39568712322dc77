/*
 * Turns the two-character codes and words of an answer into small numbers by linear search.
 * wordRowOf picks the row for a code, and its result can go straight into LookupWord, which
 * answers NoWord for the rows 0 and -1. Matching is exact and case-sensitive.
 */
#include "module/ResponseTables.h"

namespace ResponseTables {

// The Kind values are positions in this list, so a code inserted in the middle would shift them.
// "PW" is found at 35, never at 37.
const std::array<const char *, 38> ResponseTable = {
    "DS", "DR", "DC", "PR", "UI", "RS", "GI", "EI", "DI", "DT", "CH", "CS", "MD",
    "BR", "SB", "PB", "TC", "TB", "CT", "RM", "VR", "ER", "SG", "IR", "RT", "RI",
    "CP", "CR", "SR", "IZ", "SN", "RA", "CA", "RC", "SI", "PW", "RR", "PW",
};

const std::array<ValueWordRow, 9> ValueWordTable = {{
    {"MD", {"CD", "TX", "BI"}},
    {"PB", {"NO", "EV", "OD"}},
    {"CT", {"ON", "OF", ""}},
    {"RM", {"CD", "TX", ""}},
    {"CS", {"EN", "DI", ""}},
    {"RT", {"NA", "", ""}},
    {"RI", {"ON", "OF", ""}},
    {"SI", {"ON", "OF", ""}},
    {"RR", {"ON", "OF", ""}},
}};

namespace {

// Codes and words are two characters; the parser looks them up for every answer.
bool sameTwo(const QString &text, const char *entry)
{
    // The checks run left to right: the size test guards text[1], and the empty-entry test stops
    // before entry[1] is read past the end of "".
    return text.size() == 2 && entry[0] != '\0' && text[0] == QLatin1Char(entry[0]) &&
           text[1] == QLatin1Char(entry[1]) && entry[2] == '\0';
}

} // namespace

int kindOf(const QString &code)
{
    for (int i = 0; i < int(ResponseTable.size()); ++i) {
        if (sameTwo(code, ResponseTable[i]))
            return i;
    }
    return UnknownKind;
}

int wordRowOf(const QString &code)
{
    if (sameTwo(code, "VR") || sameTwo(code, "SN"))
        return -1;
    for (int i = 0; i < int(ValueWordTable.size()); ++i) {
        // Rows count from 1 because 0 stands for a hexadecimal value, which is also the result for
        // an unknown code. "PB" gives 2, and LookupWord(2, "OD") then gives column 2.
        if (sameTwo(code, ValueWordTable[i].code))
            return i + 1;
    }
    return 0;
}

int LookupWord(int row, const QString &word)
{
    if (row < 1 || row > int(ValueWordTable.size()))
        return NoWord;
    const auto &words = ValueWordTable[row - 1].words;
    for (int column = 0; column < int(words.size()); ++column) {
        if (sameTwo(word, words[column]))
            return column;
    }
    return NoWord;
}

} // namespace ResponseTables
