/*
 * Checks the CSV text that sweepsCsv and summaryCsv build from a ChannelSurvey. The fixture fills
 * one survey with three sweeps, and each test turns it into bytes, decodes them from code page 932
 * into lines and compares those by position. Seven header lines come first, then the column titles
 * at index 7 and the data rows from index 8. A separate survey without sweeps covers the empty
 * case.
 */
#include "airmonitor/survey/SurveyCsv.h"
#include "platform/TextEncoding.h"
#include "shell/Language.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QString frequency(int channel)
{
    // Channel 1 gives 433.225 and channel 8 gives 433.400; the three decimals hold only up to
    // channel 31 (975).
    return QStringLiteral("433.%1").arg(200 + 25 * channel);
}

QStringList linesOf(const QByteArray &csv)
{
    EXPECT_TRUE(csv.endsWith("\r\n"));
    QStringList lines = TextEncoding::fromCp932(csv).split(QStringLiteral("\r\n"));
    // The closing CR LF leaves an empty string after the split; dropping it makes last() the last
    // row.
    lines.removeLast();
    return lines;
}

// Channels 0 to 2 of a 434 MHz model; three sweeps, the middle one without channel 2.
class SurveyCsvTest : public testing::Test
{
protected:
    SurveyCsvTest()
    {
        survey.begin({"ZQ7-USB    434MHz", 0, 2});
        survey.setThreshold(-100.5);
        survey.setSource(QStringLiteral("発信局"));
        survey.addSweep(start, 0, {-120, -90, -101});
        // Two levels for three channels: channel 2 has none in this sweep.
        survey.addSweep(start + 1000, 0, {-118, -100});
        survey.addSweep(start + 2000, 0, {-119, -80, -121});
    }

    // Declared before header, whose initializer reads it; members are initialized in declaration
    // order.
    qint64 start = 1'765'000'000'000;
    const QStringList header{"Model,ZQ7-USB    434MHz",
                             "Band,434MHz",
                             "Threshold[dBm],-100.5",
                             "Source,発信局",
                             "Start," + surveyTimeText(start),
                             "Sweeps,3",
                             ""};
    ChannelSurvey survey{{2, 4, 2}};
};

TEST_F(SurveyCsvTest, SweepRowsOldestFirstWithALevelPerChannel)
{
    const QStringList lines = linesOf(sweepsCsv(survey, frequency));
    EXPECT_EQ(lines.mid(0, 7), header);
    EXPECT_EQ(lines[7], "Start,End,Sweeps,CH0 433.200MHz,CH1 433.225MHz,CH2 433.250MHz");
    const QString t0 = surveyTimeText(start);
    const QString t1 = surveyTimeText(start + 1000);
    const QString t2 = surveyTimeText(start + 2000);
    // The middle row ends in a comma because the missing level leaves its field empty.
    EXPECT_EQ(lines.mid(8),
              (QStringList{t0 + "," + t0 + ",1,-120,-90,-101", t1 + "," + t1 + ",1,-118,-100,",
                           t2 + "," + t2 + ",1,-119,-80,-121"}));
}

TEST_F(SurveyCsvTest, AveragedRowsCarryTheirSweepsAndDecimals)
{
    survey.addSweep(start + 3000, 0, {-120, -120, -120});
    const QStringList lines = linesOf(sweepsCsv(survey, frequency));
    // Sweeps 1 and 2 (the first two) now share one row; the file still counts all four.
    EXPECT_EQ(lines[5], "Sweeps,4");
    // Channel 0 averages -120 and -118 to -119.0; channel 2 has one level in the two sweeps, so it
    // stays -101.0.
    EXPECT_EQ(lines[8], surveyTimeText(start) + "," + surveyTimeText(start + 1000) +
                            ",2,-119.0,-95.0,-101.0");
    EXPECT_EQ(lines.size(), 8 + 3);
}

TEST_F(SurveyCsvTest, SummaryRowPerChannelWithRank)
{
    const QStringList lines = linesOf(summaryCsv(survey, frequency));
    EXPECT_EQ(lines.mid(0, 7), header);
    // Against -100.5, channel 1 (-90, -100, -80) is above in all sweeps, channel 2 (-101, -121) in
    // none; the lowest mean ranks first.
    EXPECT_EQ(lines.mid(7), (QStringList{
                                "CH,Freq[MHz],Occupancy[%],Mean[dBm],Max[dBm],P90[dBm],Sweeps,Rank",
                                "0,433.200,0.0,-119.0,-118,-118,3,1",
                                "1,433.225,100.0,-90.0,-80,-80,3,3",
                                "2,433.250,0.0,-111.0,-101,-101,2,2",
                            }));
}

TEST(SurveyCsvEmptyTest, ANewSurveyWritesItsHeaderOnly)
{
    ChannelSurvey survey;
    survey.begin({"ZQ7-N      429MHz", 7, 8});
    const QStringList lines = linesOf(summaryCsv(survey, frequency));
    EXPECT_EQ(lines[4], "Start,");
    // Without sweeps the statistics and the rank stay blank, while the count is 0.
    EXPECT_EQ(lines.last(), "8,433.400,,,,,0,");
}

} // namespace

namespace {

// An English user's spreadsheet reads the source in English, and the file is plain ASCII: no
// Windows-31J bytes to turn into mojibake.
TEST_F(SurveyCsvTest, SourceFollowsTheLanguage)
{
    const InstalledLanguage english(UiLanguage::English);
    for (const char *source : {"発信局", "目的局"}) {
        survey.setSource(QString::fromUtf8(source));
        for (const QByteArray &csv :
             {sweepsCsv(survey, frequency), summaryCsv(survey, frequency)}) {
            const QStringList lines = linesOf(csv);
            ASSERT_TRUE(lines[3].startsWith("Source,")) << lines[3].toStdString();
            // An empty source would pass the ASCII check below, so some text is required first.
            EXPECT_GT(lines[3].size(), QStringLiteral("Source,").size()) << source;
            // Where char is signed, bytes from 0x80 up are negative and would pass without the
            // cast.
            EXPECT_TRUE(std::all_of(csv.begin(), csv.end(), [](char c) { return uchar(c) < 0x80; }))
                << lines[3].toStdString();
        }
    }
}

} // namespace
