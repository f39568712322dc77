/*
 * Checks the console's text rules without a window: turning line breaks into screen breaks,
 * measuring text, deciding when new pieces clear the screen, and refusing repeated input lines.
 * The first and third are tables of cases, whose names become the test names.
 */
#include "console/ScreenRules.h"
#include "console/InputHistory.h"

#include <gtest/gtest.h>

namespace {

struct BreakCase
{
    const char *name;
    QStringList pieces;
    QString shown;
};

class LineBreakTest : public testing::TestWithParam<BreakCase>
{
};

TEST_P(LineBreakTest, EachBreakBecomesOneScreenLineBreak)
{
    // One filter serves all pieces of a case, because it must remember a CR that ended the piece
    // before. The pieces "a\r" and "\nb" therefore give one break, not two.
    LineBreakFilter filter;
    QString shown;
    for (const QString &piece : GetParam().pieces)
        shown += filter.filter(piece);
    EXPECT_EQ(shown, GetParam().shown);
}

// An LF joins a CR only when it comes straight after it, so CR CR LF and LF CR both count as two
// breaks.
INSTANTIATE_TEST_SUITE_P(
    Pieces, LineBreakTest,
    testing::Values(BreakCase{"CrLf", {"*CH=00\r\n"}, "*CH=00\n"},
                    BreakCase{"CrLfSplitBetweenPieces", {"a\r", "\nb"}, "a\nb"},
                    BreakCase{"LoneCr", {"a\rb"}, "a\nb"}, BreakCase{"LoneLf", {"a\nb"}, "a\nb"},
                    BreakCase{"CrCrLf", {"\r\r\n"}, "\n\n"}, BreakCase{"LfCr", {"\n\r"}, "\n\n"},
                    BreakCase{"OtherControlsKept", {QString("\t\x01\xA0")}, QString("\t\x01\xA0")}),
    [](const auto &info) { return info.param.name; });

TEST(ScreenRulesTest, LineBreakCountsAsTwoCharacters)
{
    // 3 characters, 2 for the break, 6 characters and 2 more make 13.
    EXPECT_EQ(ScreenRules::displayLength(u"@CH\n*CH=00\n"), 13);
    EXPECT_EQ(ScreenRules::displayLength(u""), 0);
}

struct BatchCase
{
    const char *name;
    int length;
    int selected;
    QList<int> pieces;
    bool cleared;
    // Index of the first piece that stays on the screen. It equals the number of pieces when the
    // last one caused the clear.
    qsizetype firstKept;
};

class BatchTest : public testing::TestWithParam<BatchCase>
{
};

TEST_P(BatchTest, KeepsThePiecesAfterTheLastClear)
{
    const BatchCase &c = GetParam();
    const auto outcome = ScreenRules::applyBatch(c.length, c.selected, c.pieces);
    EXPECT_EQ(outcome.cleared, c.cleared);
    EXPECT_EQ(outcome.firstKept, c.firstKept);
}

// The limit is 30000 characters, and reaching it exactly is allowed: 29990 + 5 + 5 fits, one more
// clears. The piece that goes over is dropped with the rest, so firstKept is the index after it. A
// selection is subtracted once: 30000 - 100 + 100 fits, and the next single character clears.
INSTANTIATE_TEST_SUITE_P(
    Batches, BatchTest,
    testing::Values(BatchCase{"UpToTheLimit", 29990, 0, {5, 5}, false, 0},
                    BatchCase{"OneCharacterOver", 29990, 0, {5, 5, 1}, true, 3},
                    BatchCase{"OverThenMore", 29990, 0, {11, 3, 4}, true, 1},
                    BatchCase{"SelectionIsReplaced", 30000, 30000, {10}, false, 0},
                    BatchCase{"SelectionOnlyForFirstPiece", 30000, 100, {100, 1}, true, 2},
                    BatchCase{"SeveralClears", 0, 0, {20000, 20000, 20000, 5}, true, 2},
                    BatchCase{"OnePieceLongerThanTheLimit", 0, 0, {40000}, true, 1}),
    [](const auto &info) { return info.param.name; });

TEST(InputHistoryTest, OnlyARepeatOfTheLastAddedLineIsRefused)
{
    InputHistory history;
    QStringList added;
    // A new history starts with an empty last text, so the first empty line is refused as a
    // repeat, while the one after A is added.
    for (const QString line : {"", "A", "A", "B", "A", "", ""})
        if (history.take(line))
            added << line;
    EXPECT_EQ(added, (QStringList{"A", "B", "A", ""}));
    EXPECT_EQ(history.LastHistoryText(), "");
}

} // namespace
