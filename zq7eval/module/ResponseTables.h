#pragma once

#include <QString>

#include <array>

// The response codes the module answers with and the words a word-valued answer may carry.
namespace ResponseTables {

constexpr int UnknownKind = 255;
constexpr int NoWord = 255;

enum Kind
{
    KindDS = 0,
    KindDR = 1,
    KindDC = 2,
    KindPR = 3,
    KindUI = 4,
    KindRS = 5,
    KindEI = 7,
    KindCH = 10,
    KindMD = 12,
    KindER = 21,
    KindSG = 22,
    KindIR = 23,
    KindRT = 24,
    KindSN = 30,
    KindRA = 31,
    KindPW = 35,
};

// Searched in order, first exact match wins; "PW" appears twice on purpose.
extern const std::array<const char *, 38> ResponseTable;

// Row 1 "MD" to row 9 "RR"; empty cells never match.
struct ValueWordRow
{
    const char *code;
    std::array<const char *, 3> words;
};
extern const std::array<ValueWordRow, 9> ValueWordTable;

// Position of `code` in ResponseTable (0 to 37), or UnknownKind.
int kindOf(const QString &code);
// Row (1 to 9) of a word-valued code, 0 for a code whose value is a hexadecimal number, -1 for
// "VR" and "SN", which carry words that are looked up nowhere.
int wordRowOf(const QString &code);
// The column (0 to 2) of `word` in `row`, or NoWord.
int LookupWord(int row, const QString &word);

} // namespace ResponseTables
