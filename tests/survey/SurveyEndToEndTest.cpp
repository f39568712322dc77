/*
 * Runs a survey through the whole program, from the buttons of the air monitor page to the
 * exported CSV file, against a simulated module. The fixture picks the model, opens the link and
 * waits until nothing is left to send; the test then sweeps, ranks the channels and exports. The
 * simulator's log is the reference: the levels it answered must come back in the file, sweep by
 * sweep and channel by channel.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/survey/QuietChannels.h"
#include "platform/TextEncoding.h"
#include "platform/ui/Dialogs.h"
#include "widgets/SwitchButton.h"

#include <QFile>
#include <QSlider>

namespace {

// The whole program with a 434 MHz model (channels 0 to 63) against a module whose channels 17
// and 42 carry regular bursts of about -55 dBm; the other channels stay below -68 dBm.
class SurveyEndToEndTest : public ProgramOnSimulator
{
protected:
    SurveyEndToEndTest() { burstChannels = {17, 42}; }

    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        chooseModel(5);
        openLink();
        main().pageControl().setCurrentIndex(1);
        ASSERT_TRUE(runUntil([&] { return link().TxCount() == 0 && link().TxReady(); }));
    }
    void TearDown() override { Dialogs::setSaveFileAnswer({}); }

    AirMonitorPage &page() { return main().airMonitorPage(); }
    SurveyWindow &survey() { return windows->SurveyForm; }

    // The levels the module answered to "@RA", in order.
    QList<int> moduleLevels()
    {
        QList<int> levels;
        for (const QString &line : conversation(sim->log())) {
            // The two hex digits follow the six characters of the prefix and give the level
            // without its sign: 37 is 55, so -55 dBm.
            if (line.startsWith("< *RA="))
                levels.append(-line.mid(6, 2).toInt(nullptr, 16));
        }
        return levels;
    }
};

TEST_F(SurveyEndToEndTest, RanksTheBurstingChannelsLastAndExportsTheSimulatorsLevels)
{
    page().menu().Survey1->trigger();
    EXPECT_TRUE(survey().isVisible());
    // -65 lies between the bursts at about -55 and the rest below -68, so only bursts count as
    // occupied.
    page().freqControls().AbVSlider1->setValue(-65);
    // Levels are found by position below, so the log must begin with channel 0 of the first sweep.
    sim->clearLog();
    QTest::mouseClick(page().freqControls().AbColBitBtn15, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return survey().survey().sweepCount() >= 6; }, 60000));
    QTest::mouseClick(page().freqControls().AbColBitBtn15, Qt::LeftButton);

    const ChannelSurvey &taken = survey().survey();
    const qint64 sweeps = taken.sweepCount();
    EXPECT_EQ(taken.threshold(), -65);
    EXPECT_EQ(taken.source(), "発信局");
    const QList<ChannelSummary> ranked = rankQuietest(taken.summaries());
    ASSERT_EQ(ranked.size(), 64);
    // Either channel may come last, so the pair is compared as a set.
    EXPECT_EQ((QSet<int>{ranked[62].channel, ranked[63].channel}), (QSet<int>{17, 42}));
    EXPECT_GT(ranked[62].occupancy, 0.3);
    EXPECT_EQ(ranked[61].occupancy, 0);

    const QString path = dir.filePath("survey.csv");
    Dialogs::setSaveFileAnswer([&](const Dialogs::FileRequest &) { return path; });
    QTest::mouseClick(survey().findChild<QPushButton *>("SweepCsvButton"), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList rows = TextEncoding::fromCp932(file.readAll()).split("\r\n");
    // The file ends with a line break, which leaves an empty last element after the split.
    rows.removeLast();
    EXPECT_EQ(rows[2], "Threshold[dBm],-65");
    const QStringList sweepRows = rows.mid(8);
    ASSERT_EQ(sweepRows.size(), sweeps);
    const QList<int> levels = moduleLevels();
    // More answers than recorded levels are accepted, since the stop can fall in the middle of a
    // sweep.
    ASSERT_GE(levels.size(), sweeps * 64);
    for (int k = 0; k < sweeps; ++k) {
        const QStringList fields = sweepRows[k].split(',');
        ASSERT_EQ(fields.size(), 3 + 64);
        EXPECT_EQ(fields[2], "1");
        for (int c = 0; c < 64; ++c)
            EXPECT_EQ(fields[3 + c].toInt(), levels[k * 64 + c]) << "sweep " << k << " ch " << c;
    }
}

} // namespace
