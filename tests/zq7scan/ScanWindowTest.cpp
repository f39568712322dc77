// The graph file zq7scan writes is the window's own: the window loads it, and the window's save
// of the same measurement gives the same bytes.
#include "ProgramOnSimulator.h"
#include "ScanProcess.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "platform/ui/Dialogs.h"
#include "widgets/SwitchButton.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Passed to zq7scan as --model and chosen in the window as well, so both sweeps run with the same
// model.
constexpr int Model434MHz = 5;

// Gives an empty array when the file cannot be opened. Two unreadable files would therefore
// compare equal; the test's check that the date is not empty rules that out.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScanWindowTest : public ProgramOnSimulator
{
protected:
    void TearDown() override
    {
        // The answers set in openWindow() capture this fixture, so they are taken back before it
        // is destroyed.
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
    }

    AirMonitorPage &page() { return main().airMonitorPage(); }

    // The window on the Air monitor page with the model zq7scan used.
    void openWindow()
    {
        chooseModel(Model434MHz);
        openLink();
        main().pageControl().setCurrentIndex(PageControl::AirMonitorIndex);
        // The lambda reads `answer` when the dialog asks, so a test can name another file before
        // each save or load.
        Dialogs::setSaveFileAnswer([this](const Dialogs::FileRequest &) { return answer; });
        Dialogs::setOpenFileAnswer([this](const Dialogs::FileRequest &) { return answer; });
    }

    QString answer;
};

TEST_F(ScanWindowTest, GraphFileIsTheWindowsSaveOfTheSameSweepAndLoadsThere)
{
    // Gives neighbouring channels different levels, so a shifted channel shows up: channel 3 gets
    // -70 - 21 = -91, channel 9 gets -70 - 63 % 60 = -73.
    for (int c = 0; c <= 63; ++c)
        sim->setLevel(c, -70 - (c * 7) % 60);
    const QString scanned = dir.filePath("scanned.AMF");
    const ScanResult result =
        runScan({"--port", sim->linkPath(), "--model", QString::number(Model434MHz), "sweep",
                 "--start", "3", "--end", "9", "--count", "2", "--amf", scanned});
    ASSERT_EQ(result.exitCode, 0) << result.err.data();
    const QByteArray file = bytesOf(scanned);
    const QString date =
        QRegularExpression("Text2=(.*)\r\n").match(QString::fromLocal8Bit(file)).captured(1);
    ASSERT_FALSE(date.isEmpty()) << file.data();

    openWindow();
    FreqControls &controls = page().freqControls();
    controls.ComboBox2->setCurrentText("3");
    controls.ComboBox3->setCurrentText("9");
    int sweeps = 0;
    QObject::connect(&session().freq(), &FreqScan::sweepCompleted, [&] { ++sweeps; });
    controls.AbColBitBtn15->click();
    // Two sweeps, as many as --count asked of zq7scan.
    ASSERT_TRUE(runUntil([&] { return sweeps >= 2; }));
    controls.AbColBitBtn15->click();
    // The date is taken from the scanned file, since the window's own text could differ and break
    // the byte comparison.
    main().graphInfoPanel().Edit4()->setText(date);
    answer = dir.filePath("window.AMF");
    page().menu().Savegraphdata2->trigger();
    EXPECT_EQ(bytesOf(answer), file);

    answer = scanned;
    page().menu().Loadgraphdata2->trigger();
    EXPECT_EQ(main().graphInfoPanel().Edit4()->text(), date);
    // Channel 9 was the last one swept, and its point must hold the simulator's level, -73.
    EXPECT_EQ(page().Chart1()->model().series(AirMonitorCharts::Series1).points[9].value,
              -70 - 63 % 60);
    EXPECT_EQ(bytesOf(scanned), file) << "the load's write-back leaves the file as it was";
}

} // namespace
