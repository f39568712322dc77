/*
 * Checks the functions behind the binary code window without opening one: the text shown for a
 * code, the value of a key entry, the run of filled cells, the line made from cells and the code
 * of a quick character. Input that cannot be used raises InvalidNumberError, and for a cell the
 * message names its column, counted from 1.
 */
#include "console/HexKeyRules.h"

#include <gtest/gtest.h>

namespace {

using namespace HexKeyRules;

// Control codes read as their names or as x with two hex digits. So do the no-break space A0 and
// the soft hyphen AD, which would show nothing recognisable in a cell.
TEST(HexKeyRules, CodesWithoutGlyphReadAsNames)
{
    const std::pair<int, QString> cases[] = {
        {0x00, "NUL"}, {0x0D, "CR"},  {0x0A, "LF"}, {0x1F, "US"},  {0x20, "SP"},
        {0x21, "!"},   {0x41, "A"},   {0x7E, "~"},  {0x7F, "DEL"}, {0x80, "x80"},
        {0x9F, "x9F"}, {0xA0, "xA0"}, {0xA1, "¡"},  {0xAD, "xAD"}, {0xFF, "ÿ"}};
    for (const auto &[code, text] : cases)
        EXPECT_EQ(characterOf(code), text) << code;
}

TEST(HexKeyRules, KeyEntryIsHeldAt255AndMustFitThirtyTwoBits)
{
    EXPECT_EQ(keyEntryValue("0F", true), 15);
    EXPECT_EQ(keyEntryValue("123", true), 255);
    EXPECT_EQ(keyEntryValue("123", false), 123);
    EXPECT_EQ(keyEntryValue("256", false), 255);
    EXPECT_EQ(keyEntryValue("FFFFFFFF", true), 255);
    EXPECT_EQ(keyEntryValue("4294967295", false), 255);
    // One above the largest 32-bit value is an error, while the largest value itself is merely
    // held at 255.
    EXPECT_THROW(keyEntryValue("100000000", true), InvalidNumberError);
    EXPECT_THROW(keyEntryValue("4294967296", false), InvalidNumberError);
    EXPECT_THROW(keyEntryValue("A", false), InvalidNumberError);
}

TEST(HexKeyRules, FilledRunStopsAtTheFirstEmptyCell)
{
    EXPECT_EQ(filledRun({"40", "44", "", "30"}), 2);
    EXPECT_EQ(filledRun({"", "44"}), 0);
    EXPECT_EQ(filledRun({"40", "44"}), 2);
}

TEST(HexKeyRules, LineTakesTheLowByteOfEachCell)
{
    // 1ff is 511, whose low byte is FF, and the spaces around 0d are ignored.
    EXPECT_EQ(composeLine({"40", "1ff", " 0d "}, 3), QString("@\u00FF\r"));
    // Only as many cells as the size asks for are read, so the bad second cell does not matter.
    EXPECT_EQ(composeLine({"40", "ZZ"}, 1), "@");
    EXPECT_EQ(composeLine({}, 0), "");
}

TEST(HexKeyRules, BadCellNamesItsColumn)
{
    const std::pair<QStringList, const char *> cases[] = {
        {{"40", "G1"}, "2列目"}, {{"40", "44", ""}, "3列目"},
        {{"40"}, "2列目"},                                 // beyond the cells given
        {{"0x40"}, "1列目"},     {{"123456789"}, "1列目"}, // more than 32 bits
    };
    for (const auto &[cells, column] : cases) {
        try {
            // Three cells are asked of every list, so an empty cell and a cell missing from the
            // list fail alike.
            composeLine(cells, 3);
            ADD_FAILURE() << cells.join(',').toStdString();
        } catch (const InvalidNumberError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(column)))
                << e.what();
        }
    }
}

TEST(HexKeyRules, QuickCharacterIsOneByte)
{
    EXPECT_EQ(quickCharacterCode("@"), 0x40);
    EXPECT_EQ(quickCharacterCode(""), 0);
    EXPECT_EQ(quickCharacterCode("ÿ"), 0xFF);
    EXPECT_THROW(quickCharacterCode("ｱ"), InvalidNumberError);
}

} // namespace
