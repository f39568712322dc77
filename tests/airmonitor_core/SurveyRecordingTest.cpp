#include "ScanFixture.h"
#include "airmonitor/survey/ChannelSurvey.h"
#include "airmonitor/survey/QuietChannels.h"
#include "airmonitor/survey/SurveyRecorder.h"

namespace {

using SurveyRecordingTest = ScanFixture;

// The second sweep's level of channel 0 is lost. It is no reading for the survey: channel 0
// counts one reading fewer, and neither its occupancy nor its levels take the floor in. Channel 0
// is the louder one, so it would rank quieter only if the lost level counted as -140.
TEST_F(SurveyRecordingTest, LostLevelIsLeftOutOfTheStatisticsAndTheRanking)
{
    ChannelSurvey survey;
    SurveyRecorder recorder(survey, freq, data, plan);
    openLinkOnSimulator();
    sim->setLevel(0, -90);
    sim->setLevel(1, -95);
    int sweeps = 0;
    QObject::connect(&recorder, &SurveyRecorder::sweepTaken, [&] {
        if (++sweeps == 1)
            sim->dropNextCommand("RA");
        else
            freq.stop();
    });
    startFreq("0", "1");
    ASSERT_TRUE(runUntil([&] { return sweeps == 2; }, 5000));

    ASSERT_EQ(survey.sweepCount(), 2);
    const QList<ChannelSummary> summaries = survey.summaries();
    EXPECT_EQ(summaries[0].sweeps, 1);
    EXPECT_EQ(summaries[1].sweeps, 2);
    EXPECT_EQ(summaries[0].occupancy, 1.0);
    EXPECT_EQ(summaries[0].mean, -90);
    EXPECT_EQ(summaries[0].p90, -90);
    EXPECT_EQ(rankQuietest(summaries).front().channel, 1);
    EXPECT_FALSE(survey.history().row(0).hasLevel(0));
    EXPECT_TRUE(survey.history().row(0).hasLevel(1));
}

} // namespace
