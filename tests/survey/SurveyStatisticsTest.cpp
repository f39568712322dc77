#include "airmonitor/survey/ChannelSurvey.h"
#include "airmonitor/survey/QuietChannels.h"

#include <gtest/gtest.h>

namespace {

// Ten sweeps of channel 5: the levels a user would read off the waterfall column.
const QList<int> TenLevels{-120, -118, -101, -100, -99, -120, -95, -110, -130, -80};

ChannelStatistics statisticsOf(const QList<int> &levels)
{
    ChannelStatistics statistics;
    for (int level : levels)
        statistics.add(level);
    return statistics;
}

TEST(ChannelStatisticsTest, OccupancyMeanMaximumAndPercentileOfAFixture)
{
    const ChannelStatistics s = statisticsOf(TenLevels);
    EXPECT_EQ(s.count(), 10);
    // At or above -100: -100, -99, -95, -80.
    EXPECT_DOUBLE_EQ(s.occupancy(-100), 0.4);
    EXPECT_DOUBLE_EQ(s.mean(), -107.3);
    EXPECT_EQ(s.maximum(), -80);
    // Nearest rank: the 9th of the ten sorted levels.
    EXPECT_EQ(s.percentile(90), -95);
    EXPECT_EQ(s.percentile(50), -110);
    EXPECT_EQ(s.percentile(100), -80);
}

TEST(ChannelStatisticsTest, ThresholdCountsLevelsAtOrAbove)
{
    const ChannelStatistics s = statisticsOf(TenLevels);
    const struct
    {
        double threshold;
        double occupancy;
    } cases[] = {
        {-101, 0.5},   // -101 itself counts
        {-100.4, 0.4}, // not a whole number: -100 is at or above it
        {-99.5, 0.3},  // -100 is below it
        {-80, 0.1},    {-79, 0.0}, {-140, 1.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(s.occupancy(c.threshold), c.occupancy) << c.threshold;
}

TEST(ChannelStatisticsTest, NoLevelsAndExtremeValues)
{
    const ChannelStatistics empty;
    EXPECT_EQ(empty.occupancy(-100), 0);
    EXPECT_EQ(empty.mean(), 0);

    // Module values 00 and FF: 0 and -255 dBm, the ends of what a reply can say.
    const ChannelStatistics s = statisticsOf({0, -255, -255});
    EXPECT_EQ(s.maximum(), 0);
    EXPECT_EQ(s.percentile(90), 0);
    EXPECT_EQ(s.percentile(50), -255);
    EXPECT_DOUBLE_EQ(s.occupancy(-60), 1.0 / 3);
}

TEST(ChannelSurveyTest, SweepsCountPerChannelOfTheBandOnly)
{
    ChannelSurvey survey;
    survey.begin({"ZQ7-USB    429MHz", 7, 46});
    survey.setThreshold(-100);
    // A partial sweep of channels 5 to 8: 5 and 6 lie outside the band.
    survey.addSweep(1000, 5, {-90, -90, -95, -120});
    survey.addSweep(2000, 7, {-120, -99});
    const QList<ChannelSummary> all = survey.summaries();
    ASSERT_EQ(all.size(), 40);
    EXPECT_EQ(all[0].channel, 7);
    EXPECT_EQ(all[0].sweeps, 2);
    EXPECT_DOUBLE_EQ(all[0].occupancy, 0.5);
    EXPECT_EQ(all[1].sweeps, 2);
    EXPECT_DOUBLE_EQ(all[1].occupancy, 0.5);
    EXPECT_EQ(all[2].sweeps, 0);
    EXPECT_EQ(survey.sweepCount(), 2);
    EXPECT_EQ(survey.startMs(), 1000);
    EXPECT_EQ(survey.lastMs(), 2000);
    EXPECT_EQ(survey.setup().band(), "429MHz");

    survey.setThreshold(-95);
    EXPECT_DOUBLE_EQ(survey.summaries()[0].occupancy, 0.5); // -95 again, counted anew
    EXPECT_DOUBLE_EQ(survey.summaries()[1].occupancy, 0.0);

    survey.clear();
    EXPECT_EQ(survey.sweepCount(), 0);
    EXPECT_EQ(survey.summaries()[0].sweeps, 0);
    EXPECT_EQ(survey.setup().firstChannel, 7);
}

ChannelSummary summary(int channel, double occupancy, int p90, double mean, qint64 sweeps = 10)
{
    return {channel, sweeps, occupancy, mean, p90, p90};
}

QList<int> channelsOf(const QList<ChannelSummary> &ranked)
{
    QList<int> channels;
    for (const ChannelSummary &s : ranked)
        channels.append(s.channel);
    return channels;
}

TEST(QuietChannelsTest, RanksByOccupancyThenPercentileThenMeanThenChannel)
{
    const QList<ChannelSummary> channels{
        summary(1, 0.2, -110, -115), summary(2, 0.0, -100, -110),    summary(3, 0.0, -105, -110),
        summary(4, 0.0, -105, -112), // same occupancy and percentile as 3, lower mean
        summary(5, 0.0, -105, -112), // the same as 4 in every figure: lower channel first
        summary(6, 0.1, -130, -130), summary(7, 0.0, -140, -140, 0), // never measured
    };
    EXPECT_EQ(channelsOf(rankQuietest(channels)), (QList<int>{4, 5, 3, 2, 6, 1}));
}

TEST(QuietChannelsTest, EqualChannelsKeepChannelOrder)
{
    QList<ChannelSummary> channels;
    for (int c = 20; c >= 10; --c)
        channels.append(summary(c, 0.0, -120, -120));
    EXPECT_EQ(channelsOf(rankQuietest(channels)).mid(0, 5), (QList<int>{10, 11, 12, 13, 14}));
}

} // namespace
