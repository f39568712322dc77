// The link-test window in the whole program on the simulator: opened from the main menu and
// from the input-board window, a run shown as figures, chart, CSV and picture, and the stop at
// page change, port close and line drop.
#include "BoardsFixture.h"
#include "ScanProcess.h"

#include "airmonitor/forms/ChartView.h"
#include "linktest/LinkTestCsv.h"
#include "linktest/forms/LinkTestNames.h"
#include "pictures/ImageSel1.h"
#include "platform/ui/Dialogs.h"
#include "shell/forms/MainMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

const QByteArray Poll("@DT03\x03\x61\x4E\r\n");

// CSV rows with the time left out and the round trip kept to whether there is one: no two runs
// share those, the rest follows from the simulator's seed.
std::string rowsOf(const QByteArray &csv)
{
    QByteArrayList rows;
    for (const QByteArray &line : csv.trimmed().split('\n')) {
        QByteArrayList fields = line.split(',');
        fields.removeAt(1);
        if (!fields[3].isEmpty() && fields[3] != "rtt_ms")
            fields[3] = "rtt";
        rows << fields.join(',');
    }
    return rows.join('\n').toStdString();
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LinkTestWindowTest : public BoardsFixture
{
protected:
    LinkTestWindow &window() { return *windows->LinkTestForm; }

    void openFromMenu()
    {
        main().mainMenu().LinkTest1->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }
    template <typename T = QPushButton> T *control(const char *name)
    {
        return named<T>(window(), name);
    }
    void setField(const char *name, int value) { control<NumberField>(name)->setValue(value); }
    QString state() { return control<QLabel>(LinkTestNames::State)->text(); }
    QString figures() { return control<QLabel>(LinkTestNames::Figures)->text(); }

    // Starts a run until stopped and waits for its second poll on the wire.
    void startEndlessRun()
    {
        openFromMenu();
        setField(LinkTestNames::Interval, 100);
        setField(LinkTestNames::AnswerWindow, 80);
        control<QCheckBox>(LinkTestNames::UntilStopped)->setChecked(true);
        QTest::mouseClick(control(LinkTestNames::Start), Qt::LeftButton);
        ASSERT_TRUE(runUntil([&] { return sim->received().count(Poll) >= 2; }));
    }
    // Waits past the moment the poll clock would have sent again, by a marker line queued
    // three intervals later, then counts the polls.
    qsizetype pollsAfterAWhile()
    {
        QTimer::singleShot(300, [&] {
            link().markTxReady();
            link().queueInWireOrder({QStringLiteral("@GI")});
        });
        runUntil([&] { return sim->received().contains("@GI\r\n"); });
        return sim->received().count(Poll);
    }
    // Saves the run's CSV through the save dialog; its content.
    QByteArray savedCsv()
    {
        const QString path = dir.path() + "/run.csv";
        Dialogs::setSaveFileAnswer([&](const Dialogs::FileRequest &) { return path; });
        QTest::mouseClick(control(LinkTestNames::SaveCsv), Qt::LeftButton);
        Dialogs::setSaveFileAnswer({});
        return bytesOf(path);
    }
    void expectStopped(const QString &shown)
    {
        EXPECT_TRUE(runUntil([&] { return !window().test().isRunning(); }));
        EXPECT_EQ(state(), shown);
        EXPECT_TRUE(control(LinkTestNames::Start)->isEnabled());
        EXPECT_FALSE(control(LinkTestNames::Stop)->isEnabled());
    }
};

TEST_F(LinkTestWindowTest, ARunShowsItsFiguresChartAndCsvWhileTheInputLampsFollowTheReports)
{
    openWindow(ConsolePageNames::InputBoardButton, inWindow());
    QTest::mouseClick(named(inWindow(), BoardNames::LinkTestButton), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_EQ(named<NumberField>(window(), BoardNames::IdField)->value(), MainId);
    EXPECT_EQ(named<QLabel>(window(), BoardNames::IdHex)->text(), "BC614E");

    sim->setInputBoard({BoardId, 0x3C});
    setField(LinkTestNames::Interval, 100);
    setField(LinkTestNames::AnswerWindow, 80);
    setField(LinkTestNames::Count, 5);
    QTest::mouseClick(control(LinkTestNames::Start), Qt::LeftButton);
    EXPECT_EQ(state(), "測定中");
    EXPECT_FALSE(control(LinkTestNames::Start)->isEnabled());
    expectStopped("完了");
    EXPECT_EQ(sim->received(), Poll.repeated(5));
    EXPECT_TRUE(figures().startsWith("送信 5　応答 5　無応答 0　遅延応答 0\n成功率 100.0 %"))
        << figures().toStdString();
    EXPECT_EQ(inWindow().InputBits(), ByteToByteArray(0x3C));

    const QImage chart = control<ChartView>(LinkTestNames::Chart)->renderImage();
    EXPECT_FALSE(chart.isNull());

    EXPECT_EQ(savedCsv(), LinkTestCsv::document(window().test().polls()));
}

// zq7scan against a simulator of its own with the same seed and radio path as the program's:
// the same polls lost, the same columns. The window leaves room for a busy machine's stalls.
TEST_F(LinkTestWindowTest, ZqScansCsvIsTheWindowsForTheSameSimulatorSeed)
{
    const zq7sim::RadioPath radio{0.7, 20ms, 5ms};
    QTemporaryDir scanDir;
    zq7sim::Options options;
    options.radio = radio;
    std::unique_ptr<zq7sim::Simulator> scanSim = startSimulator(scanDir, options);
    ASSERT_TRUE(scanSim);
    scanSim->setInputBoard({BoardId, 0xA5});
    const QString scanCsv = scanDir.filePath("scan.csv");
    const ScanResult scan = runScan({"--port", scanSim->linkPath(), "--model", "0", "linktest",
                                     "--id", QString::number(MainId), "--interval", "200",
                                     "--window", "190", "--count", "30", "--csv", scanCsv});
    ASSERT_EQ(scan.exitCode, 0) << scan.err.data();

    sim->setRadioPath(radio);
    openFromMenu();
    setField(LinkTestNames::Interval, 200);
    setField(LinkTestNames::AnswerWindow, 190);
    setField(LinkTestNames::Count, 30);
    QTest::mouseClick(control(LinkTestNames::Start), Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !window().test().isRunning(); }, 15000));

    const QByteArray scanRows = bytesOf(scanCsv);
    ASSERT_EQ(scanRows.count('\n'), 31);
    EXPECT_EQ(rowsOf(savedCsv()), rowsOf(scanRows));
    const qsizetype answered = scanRows.count(",A5,");
    EXPECT_GT(answered, 15);
    EXPECT_LT(answered, 30) << "the seed loses some polls";
}

// The chart goes through the program's picture handlers, as the Air monitor's charts do.
TEST_F(LinkTestWindowTest, TheChartIsSavedAsAnImageThroughTheProgramsPictureHandlers)
{
    openFromMenu();
    const QString bmp = dir.path() + "/chart.bmp";
    Dialogs::setSaveFileAnswer([&](const Dialogs::FileRequest &) { return bmp; });
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *form = qobject_cast<TImageSelectForm1 *>(top); form && form->isVisible()) {
                form->RadioGroup1->findChildren<QRadioButton *>()[TImageSelectForm1::Bmp]
                    ->setChecked(true);
                form->close();
            }
        }
    });
    QTest::mouseClick(control(LinkTestNames::SaveImage), Qt::LeftButton);
    Dialogs::setSaveFileAnswer({});
    const QImage image(bmp);
    EXPECT_EQ(image.size(), control<ChartView>(LinkTestNames::Chart)->size());
}

TEST_F(LinkTestWindowTest, StartWithThePortClosedWarnsAndSendsNothing)
{
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !session().port().isOpen(); }));
    sim->clearLog();
    openFromMenu();
    QTest::mouseClick(control(LinkTestNames::Start), Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("COMﾎﾟｰﾄが開いていません。"));
    EXPECT_FALSE(window().test().isRunning());
    EXPECT_TRUE(sim->received().isEmpty());
}

TEST_F(LinkTestWindowTest, LeavingThePageStopsTheRunBeforeTheAirMonitorsEntry)
{
    startEndlessRun();
    QTabBar *tabs = main().pageControl().tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {},
                      tabs->tabRect(PageControl::AirMonitorIndex).center());
    expectStopped("停止しました");
    ASSERT_TRUE(runUntil([&] { return sim->received().contains("@EIFF\r\n"); }));
    const qsizetype polls = sim->received().count(Poll);
    EXPECT_EQ(pollsAfterAWhile(), polls);
}

TEST_F(LinkTestWindowTest, ClosingTheWindowStopsTheRun)
{
    startEndlessRun();
    QTest::mouseClick(control(LinkTestNames::Close), Qt::LeftButton);
    expectStopped("停止しました");
    const qsizetype polls = sim->received().count(Poll);
    EXPECT_EQ(pollsAfterAWhile(), polls);
}

// The port button closes the port as always, without a byte to the module, and opens it again
// with the opening sequence alone: the run stays stopped.
TEST_F(LinkTestWindowTest, ThePortButtonStopsTheRunAndOpensAndClosesAsAlways)
{
    startEndlessRun();
    QTest::mouseClick(ports().VrDemoButton3, Qt::LeftButton);
    expectStopped("COMﾎﾟｰﾄが閉じたので停止しました");
    EXPECT_FALSE(session().port().isOpen());
    EXPECT_TRUE(sim->received().endsWith(Poll)) << "nothing after the last poll";
    sim->clearLog();
    openLink();
    EXPECT_EQ(pollsAfterAWhile(), 0);
    EXPECT_EQ(sim->received(), "@MDCD\r\n@CH\r\n@EI\r\n@GI\r\n");
}

TEST_F(LinkTestWindowTest, ALineDropWithoutReconnectStopsTheRunAndTheProgramEnds)
{
    startEndlessRun();
    sim->stop();
    expectStopped("COMﾎﾟｰﾄが閉じたので停止しました");
    EXPECT_TRUE(runUntil([&] { return ui.ended; }));
}

class LinkTestReconnectTest : public LinkTestWindowTest
{
protected:
    LinkTestReconnectTest() { extraSettings += "[Link]\r\nReconnect=1\r\n"; }
};

TEST_F(LinkTestReconnectTest, ALineDropWithReconnectStopsTheRunAndItStaysStoppedWhenTheLineIsBack)
{
    startEndlessRun();
    sim->stop();
    expectStopped("COMﾎﾟｰﾄが閉じたので停止しました");
    EXPECT_FALSE(ui.ended);
    sim->clearLog();
    ASSERT_TRUE(sim->start());
    ASSERT_TRUE(
        runUntil([&] { return link().capture().eiCaptured() && link().PortOpenOk(); }, 10000));
    ASSERT_TRUE(runUntil([&] { return sim->received().contains("@EI\r\n"); }, 10000));
    EXPECT_EQ(pollsAfterAWhile(), 0);
    EXPECT_FALSE(window().test().isRunning());
}

} // namespace
