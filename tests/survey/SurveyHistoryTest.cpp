/*
 * Checks how the survey's history ages: new sweeps stand in rows of their own, older ones are
 * averaged together, and the sweep count and mean levels survive the merging. Rows are read by
 * age, row 0 being the newest. Small limits make the merging traceable by hand, and a run of
 * 100000 sweeps checks the default limits against the memory bound.
 */
#include "airmonitor/survey/SurveyHistory.h"

#include <gtest/gtest.h>

namespace {

std::vector<qint16> levels(int columns, int dBm)
{
    // The history takes tenths of a dBm: -120 goes in as -1200, and level() gives -120 again.
    return std::vector<qint16>(std::size_t(columns), qint16(dBm * 10));
}

qint64 sweepsInRows(const SurveyHistory &history)
{
    qint64 sweeps = 0;
    for (int age = 0; age < history.rowCount(); ++age)
        sweeps += history.row(age).sweeps;
    return sweeps;
}

TEST(SurveyHistoryTest, NewestRowFirstAndUnmeasuredColumnsKept)
{
    SurveyHistory history(3);
    history.add(1000, levels(3, -120));
    history.add(2000, {-900, SurveyRow::NoLevel, -1000});
    ASSERT_EQ(history.rowCount(), 2);
    EXPECT_EQ(history.row(0).firstMs, 2000);
    EXPECT_EQ(history.row(0).level(0), -90);
    EXPECT_FALSE(history.row(0).hasLevel(1));
    EXPECT_EQ(history.row(1).level(1), -120);
}

// Small limits show the averaging step by step: 4 full rows, averaged rows of 2 sweeps, at
// most 3 of them.
TEST(SurveyHistoryTest, OldRowsAreAveragedByWeightNeverDropped)
{
    SurveyHistory history(2, {4, 3, 2});
    for (int i = 0; i < 6; ++i)
        history.add(1000 * i, levels(2, i % 2 == 0 ? -100 : -110));
    // Rows: 4 single sweeps, then one averaged row of sweeps 0 and 1.
    ASSERT_EQ(history.rowCount(), 5);
    const SurveyRow &oldest = history.row(4);
    EXPECT_EQ(oldest.sweeps, 2);
    EXPECT_EQ(oldest.firstMs, 0);
    EXPECT_EQ(oldest.lastMs, 1000);
    EXPECT_DOUBLE_EQ(oldest.level(0), -105);

    // Three more averaged rows than the limit allows: neighbours merge, weighted by sweeps.
    for (int i = 6; i < 14; ++i)
        history.add(1000 * i, levels(2, -120));
    // Ten of the 14 sweeps are past the 4 full rows; in pairs they would need five rows, so three
    // rows can hold them only after further merging.
    EXPECT_LE(history.rowCount(), 4 + 3);
    EXPECT_EQ(sweepsInRows(history), 14);
    EXPECT_EQ(history.row(history.rowCount() - 1).sweeps, 4);
    // Sweeps 0..3: -100, -110, -100, -110.
    EXPECT_DOUBLE_EQ(history.row(history.rowCount() - 1).level(1), -105);
}

TEST(SurveyHistoryTest, AColumnMeasuredInOneRowOnlyKeepsItsLevel)
{
    // With one full row, the third sweep pushes the first two into one averaged row. Column 0
    // becomes (-100 - 120) / 2 = -110; column 1 was measured in the second sweep alone, and the
    // gap must not shift its -80.
    SurveyHistory history(2, {1, 4, 2});
    history.add(0, {-1000, SurveyRow::NoLevel});
    history.add(1, {-1200, -800});
    history.add(2, levels(2, -120));
    const SurveyRow &averaged = history.row(1);
    EXPECT_EQ(averaged.sweeps, 2);
    EXPECT_DOUBLE_EQ(averaged.level(0), -110);
    EXPECT_DOUBLE_EQ(averaged.level(1), -80);
}

TEST(SurveyHistoryTest, HundredThousandSweepsStayWithinTheMemoryBound)
{
    SurveyHistory history(64);
    std::vector<qint16> row(64);
    for (int i = 0; i < 100000; ++i) {
        for (int c = 0; c < 64; ++c)
            row[std::size_t(c)] = qint16((i % 2 == 0 ? -100 : -120) * 10);
        history.add(qint64(i) * 1000, row);
    }
    EXPECT_LE(history.memoryBytes(), history.memoryBound());
    EXPECT_LT(history.memoryBound(), std::size_t(16) * 1024 * 1024);
    EXPECT_EQ(history.sweepCount(), 100000);
    EXPECT_EQ(sweepsInRows(history), 100000);
    // A full day at one row per sweep, the rest averaged.
    EXPECT_EQ(history.row(0).firstMs, 99999 * 1000LL);
    // Sweeps come one a second and a day has 86400 seconds, so the last of its rows has age 86399.
    EXPECT_EQ(history.row(86399).sweeps, 1);
    const SurveyRow &oldest = history.row(history.rowCount() - 1);
    EXPECT_GT(oldest.sweeps, 1);
    EXPECT_EQ(oldest.firstMs, 0);
    EXPECT_DOUBLE_EQ(oldest.level(63), -110);
}

} // namespace
