/*
 * Saves and loads Air monitor graphs through the main window's menu actions, with a simulated
 * module on the line and the file dialogs answered by the fixture. A test puts a path in the
 * shared answer, triggers the action, then reads back the controls, the charts, the session data
 * or the file on disk. Input files come from three places: a save made by the program, a copy of a
 * stored fixture, or INI text written on the spot. Errors are counted over a whole test, so a
 * second load is judged by the count not growing.
 */
#include "ProgramOnSimulator.h"
#include "airmonitor/GraphFile.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "platform/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "widgets/SwitchButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>

namespace {

using namespace AirMonitorCharts;

QString fixture(const QString &name)
{
    // The source directory comes from the environment. With the variable unset the path starts at
    // "/tests", the copy in copyOf() fails, and the test sees an empty path.
    return qEnvironmentVariable("ZQ7_SOURCE_DIR") + "/tests/fixtures/graphfiles/" + name;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file. Two failed reads
    // would therefore compare equal, so a caller has to check the first result for content before
    // comparing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with the "Europe" models on the Air monitor page, its first model (a 434 MHz
// one, channels 0 to 63) chosen; the file dialogs answer with the test's paths.
class GraphFileEndToEndTest : public ProgramOnSimulator
{
protected:
    // Set in the constructor because the base SetUp() runs later and the region has to be in place
    // by then.
    GraphFileEndToEndTest() { extraSettings = "[Information]\r\ndestination=Europe\r\n"; }

    void SetUp() override
    {
        ProgramOnSimulator::SetUp();
        // Levels run from -70 down to -129: channel 8 gives -70 - 56 = -126, and channel 9 wraps
        // to -70 - 3 = -73. Neighbouring channels differ, so a graph shifted by one channel would
        // show, and no level equals the -140 that stands for "not measured".
        for (int c = 0; c <= 63; ++c)
            sim->setLevel(c, -70 - (c * 7) % 60);
        chooseModel(0);
        openLink();
        main().pageControl().setCurrentIndex(1);
        // The handler reads the answer when the dialog is asked for, not when it is installed, so
        // a test can change the path between two actions. An empty answer acts as a cancelled
        // dialog.
        Dialogs::setSaveFileAnswer([this](const Dialogs::FileRequest &request) {
            requests.push_back(request);
            return answer;
        });
        Dialogs::setOpenFileAnswer([this](const Dialogs::FileRequest &request) {
            requests.push_back(request);
            return answer;
        });
    }

    void TearDown() override
    {
        // Both handlers hold a pointer to this fixture and are installed outside it. They are
        // taken out here so that none is left pointing at a destroyed test.
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
    }

    AirMonitorPage &page() { return main().airMonitorPage(); }
    FreqControls &freqControls() { return page().freqControls(); }
    TimeControls &timeControls() { return page().timeControls(); }
    GraphInfoPanel &info() { return main().graphInfoPanel(); }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Both ends are included, and the points are indexed without a range check: the series must
    // already hold a point at the last index.
    QList<double> points(ChartView *chart, int series, int first, int last)
    {
        QList<double> values;
        for (int i = first; i <= last; ++i)
            values << chart->model().series(series).points[i].value;
        return values;
    }
    // The action runs within trigger(), so the request is recorded and the file written by the
    // time this returns. The path stays in the answer for later dialogs too.
    void save(const QString &path)
    {
        answer = path;
        page().menu().Savegraphdata2->trigger();
    }
    void load(const QString &path)
    {
        answer = path;
        page().menu().Loadgraphdata2->trigger();
    }
    QString copyOf(const QString &name)
    {
        const QString path = dir.filePath(name);
        // QFile::copy() does not overwrite, so an earlier copy has to go first. If the copy fails
        // the empty path returned looks like a cancelled dialog to load(), and the test fails on
        // its later checks.
        QFile::remove(path);
        return QFile::copy(fixture(name), path) ? path : QString();
    }
    // The state while a file's graph is on show: neither measurement can be started, and the
    // reload button is enabled and on. Clicking that button is what ends this state.
    void expectOnlyLoadedGraphShown()
    {
        EXPECT_FALSE(freqControls().AbColBitBtn15->isEnabled());
        EXPECT_FALSE(timeControls().AbColBitBtn1->isEnabled());
        EXPECT_TRUE(top().AbColBitBtn11->isEnabled());
        EXPECT_TRUE(top().AbColBitBtn11->status());
    }

    QString answer;
    // Save and open requests share this list in the order they were made, so the last entry
    // belongs to the latest dialog of either kind.
    std::vector<Dialogs::FileRequest> requests;
};

TEST_F(GraphFileEndToEndTest, SavedFrequencyGraphLoadsBackAsItWasShown)
{
    click(qobject_cast<QRadioButton *>(freqControls().RadioGroup6->button(1)));
    freqControls().CheckBox3->setChecked(true);
    freqControls().AbColBitBtn15->setStatus(true);
    // Channel 63 is the upper end of the range that is saved. Its simulated level is -70 - 441 %
    // 60 = -91, so anything but -140 here means that it has been measured.
    ASSERT_TRUE(runUntil([&] { return session().data().LevelData[63] != -140; }));
    freqControls().AbColBitBtn15->setStatus(false);
    // Kanji and half-width katakana in the memo make the title comparison after loading cover text
    // outside ASCII as well.
    info().Edit3()->setText("屋上 ｱﾝﾃﾅ");
    info().Edit5()->setText("roof");
    // Copied as values while the measured graph is still shown; the load below replaces what the
    // chart holds.
    const QList<double> bars = points(page().Chart1(), Series1, 0, 63);
    const QList<double> peaks = points(page().Chart1(), Series3, 0, 63);

    answer.clear();
    page().menu().Savegraphdata2->trigger();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].folder, dir.path() + "/");
    EXPECT_EQ(requests[0].proposedName, "roof.AMF");
    EXPECT_EQ(requests[0].filter, "AirMonitor files (*.AMF)");
    EXPECT_TRUE(dir.isValid() && !QFile::exists(dir.filePath("roof.AMF"))) << "cancelled";
    const QString path = dir.filePath("saved-roof.AMF");
    save(path);
    const QByteArray saved = bytesOf(path);
    ASSERT_FALSE(saved.isEmpty());

    // Everything the file holds is changed before it is loaded again.
    freqControls().ComboBox2->setCurrentText("10");
    freqControls().ComboBox3->setCurrentText("20");
    freqControls().SpeedButton17->click();
    info().Edit3()->clear();
    // Leaving the frequency page makes the load prove that it switches back. It is also why the
    // open dialog offers the .AMT filter although an .AMF file is chosen.
    page().PageControl2()->setCurrentIndex(1);
    load(path);

    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    EXPECT_EQ(requests.back().proposedName, "");
    EXPECT_EQ(requests.back().filter, "AirMonitor files (*.AMT)") << "the shown page's type";
    EXPECT_EQ(page().PageControl2()->currentIndex(), 0);
    EXPECT_EQ(link().monitorMode(), MonitorMode::MonitorFreq);
    EXPECT_EQ(points(page().Chart1(), Series1, 0, 63), bars);
    EXPECT_EQ(points(page().Chart1(), Series3, 0, 63), peaks);
    EXPECT_EQ(freqControls().ComboBox2->currentText(), "0");
    EXPECT_EQ(freqControls().ComboBox3->currentText(), "63");
    // The name box follows the file that was loaded, not the "roof" that stood there when it was
    // saved.
    EXPECT_EQ(info().Edit5()->text(), "saved-roof");
    EXPECT_EQ(page().Chart1()->model().titleLines(),
              (QStringList{"< Air monitor >   Model name: ZQ7-RS2    434MHz    Filename: "
                           "saved-roof    Date: " +
                               info().Edit4()->text(),
                           "User Memo: 屋上 ｱﾝﾃﾅ", "     Freq.:            MHz   /   Level:    "}));
    expectOnlyLoadedGraphShown();
    EXPECT_EQ(bytesOf(path), saved) << "written back unchanged";
}

// With no file name in the memo the dialog proposes a name of the date and time, never a bare
// ".AMF" or ".AMT" (a hidden file); a name written in the memo is proposed as it stands.
TEST_F(GraphFileEndToEndTest, ProposedNameIsNeverHidden)
{
    // The page decides the extension, and a memo name of blanks only counts as no name.
    const struct
    {
        int page;
        const char *memoName;
        const char *pattern;
    } cases[] = {
        {0, "", "^AirMonitor_\\d{8}_\\d{4}\\.AMF$"},
        {1, "  ", "^AirMonitor_\\d{8}_\\d{4}\\.AMT$"},
        {0, "roof", "^roof\\.AMF$"},
    };
    for (const auto &c : cases) {
        page().PageControl2()->setCurrentIndex(c.page);
        info().Edit5()->setText(c.memoName);
        // The minute may change while the dialog is being asked for, so the stamp may match the
        // time on either side of the call.
        const QDateTime before = QDateTime::currentDateTime();
        save(QString()); // cancelled: only the proposal is looked at
        const QDateTime after = QDateTime::currentDateTime();
        ASSERT_FALSE(requests.empty());
        const QString proposed = requests.back().proposedName;
        EXPECT_TRUE(QRegularExpression(c.pattern).match(proposed).hasMatch())
            << proposed.toStdString();
        if (proposed.startsWith("AirMonitor_")) {
            // "AirMonitor_" is 11 characters and yyyyMMdd_HHmm is 13, which leaves out the
            // extension.
            const QString stamp = proposed.mid(11, 13);
            EXPECT_TRUE(stamp == before.toString("yyyyMMdd_HHmm") ||
                        stamp == after.toString("yyyyMMdd_HHmm"))
                << stamp.toStdString();
        }
    }
}

TEST_F(GraphFileEndToEndTest, TimeFileChosenOnTheFrequencyPageShowsTheTimePage)
{
    load(copyOf("handwritten.AMT"));
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    EXPECT_EQ(page().PageControl2()->currentIndex(), 1);
    EXPECT_EQ(link().monitorMode(), MonitorMode::MonitorTime);
    EXPECT_EQ(timeControls().AbNumSpin3->value(), 30);
    const ChartAxis &axis = page().Chart2()->model().bottomAxis();
    EXPECT_EQ(axis.range.min, 1);
    EXPECT_EQ(axis.range.max, 30);
    // Levels are compared in the hex form the file uses, where a byte is the level without its
    // sign: 5A is 90, so -90 dBm. Point 0 is at the floor, 8C or -140, and lies left of the axis,
    // which starts at 1.
    EXPECT_EQ(points(page().Chart2(), AreaSeries1, 0, 2), (QList<double>{-0x8C, -0x5A, -0x61}));
    EXPECT_EQ(timeControls().ComboBox4->currentText(), "9");
    EXPECT_EQ(page().Chart2()->model().titleLines().value(2),
              "     Freq.: 433.425 MHz   /   Level:    ");
    // Position 3 of "Europe"; the selector shows it without the steps of a model choice.
    EXPECT_EQ(top().ComboBox5->currentText(), "ZQ7-WSN    434MHz");
    // Choosing a model by hand would go further than moving the selector; the window title shows
    // that this did not happen.
    EXPECT_FALSE(main().windowTitle().contains("WSN"));
    expectOnlyLoadedGraphShown();

    // Reloading drops the file's model as well: the selector returns to position 0, which SetUp()
    // chose.
    top().AbColBitBtn11->click();
    EXPECT_EQ(top().ComboBox5->currentIndex(), 0);
    EXPECT_TRUE(freqControls().AbColBitBtn15->isEnabled());
    EXPECT_TRUE(timeControls().AbColBitBtn1->isEnabled());
    EXPECT_FALSE(top().AbColBitBtn11->isEnabled());
    EXPECT_FALSE(top().AbColBitBtn11->status());
}

// A file stores the selector position: saved under "USA" at position 0 (ZQ7-WSN), it loads
// under "Europe" as position 0, another model of the same band.
TEST_F(GraphFileEndToEndTest, NumberIsTheSelectorPositionNotTheModel)
{
    auto data = std::make_unique<MeasurementData>();
    CHPlan usa;
    // The list has to be set before LoadModel(), since the position counts within the list of the
    // region.
    usa.SetModelList("USA");
    usa.LoadModel(0);
    GraphFileTexts texts;
    texts.Number = 0;
    texts.StartCh = "0";
    texts.EndCh = "63";
    const QString path = dir.filePath("usa.AMF");
    GraphFile(*data, usa).save(path, GraphFile::Kind::Freq, texts);

    load(path);
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    EXPECT_EQ(top().ComboBox5->currentText(), "ZQ7-RS2    434MHz");
    // Entry is 13 while the selector stands at 0, so the two numbers are not interchangeable.
    EXPECT_EQ(session().plan().CurrentModel.Entry, 13);
}

TEST_F(GraphFileEndToEndTest, DamagedFileShowsItsErrorAndTheProgramGoesOn)
{
    const QString damaged = copyOf("range-beyond-arrays.AMF");
    load(damaged);
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains(damaged));
    EXPECT_TRUE(ui.errors[0].contains("[Status] MaxCh: 80"));
    // Loaded up to the refused key: the page and the model of the file, the old channel range.
    EXPECT_EQ(page().PageControl2()->currentIndex(), 0);
    EXPECT_EQ(session().plan().CurrentModel.MaxCh, 63);
    expectOnlyLoadedGraphShown();

    load(copyOf("handwritten.AMF"));
    // Still the one error of the damaged file: the second load added none.
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_EQ(session().plan().CurrentModel.MaxCh, 20);
    EXPECT_EQ(points(page().Chart1(), Series1, 2, 3), (QList<double>{-0x5F, -0x64}));
}

// Refused before anything changes: the boxes, the selector and the switches stay as they were.
TEST_F(GraphFileEndToEndTest, RefusedModelPositionLeavesEveryBoxAndSwitchAsItWas)
{
    // Known texts in the three boxes make a partial load visible, as a load that succeeds puts the
    // file's name in Edit5.
    info().Edit3()->setText("memo");
    info().Edit4()->setText("date");
    info().Edit5()->setText("name");
    const QString model = top().ComboBox5->currentText();
    load(copyOf("missing-number.AMF"));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].contains("[Model Name] Number: -1"));
    EXPECT_EQ((QStringList{info().Edit3()->text(), info().Edit4()->text(), info().Edit5()->text()}),
              (QStringList{"memo", "date", "name"}));
    EXPECT_EQ(top().ComboBox5->currentText(), model);
    EXPECT_FALSE(top().AbColBitBtn11->status());
    EXPECT_FALSE(top().AbColBitBtn11->isEnabled());
    EXPECT_TRUE(freqControls().AbColBitBtn15->isEnabled());
    EXPECT_TRUE(timeControls().AbColBitBtn1->isEnabled());
}

// A file whose samples start at 5, then "再読込": the next time graph saved starts at index 0.
TEST_F(GraphFileEndToEndTest, AfterTheReloadButtonTheTimeGraphIsSavedFromIndexZero)
{
    // Samples 5 to 12 are eight levels, hence the 16 hex digits of Value: 5A to 61, or -90 to -97.
    const QString loaded = dir.filePath("from-five.AMT");
    {
        QFile file(loaded);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Model Name]\r\nNumber=0\r\n[Status]\r\nMode=TimeMode\r\nMinTm=5\r\n"
                   "MaxTm=12\r\nChannel=8\r\n[RSSI Level]\r\nValue=5A5B5C5D5E5F6061\r\n");
    }
    load(loaded);
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    top().AbColBitBtn11->click();
    const QString saved = dir.filePath("after-reload.AMT");
    save(saved);

    const IniFile ini(saved);
    EXPECT_EQ(ini.readString("Status", "MinTm", {}), "0");
    const int maxTm = ini.readInteger("Status", "MaxTm", 0);
    // Two hex digits per sample from 0 to MaxTm: a MaxTm of 12 needs 26 digits, where a graph
    // still starting at 5 would have only 16.
    EXPECT_EQ(ini.readString("RSSI Level", "Value", {}).size(), 2 * (maxTm + 1));
}

// A loaded graph draws every channel of its file, but its sweep was 10 to 20: a new threshold
// recolours those bars only.
TEST_F(GraphFileEndToEndTest, ThresholdRecoloursOnlyTheChannelsOfTheSweep)
{
    const QString path = dir.filePath("swept.AMF");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The same -90 for all 64 channels, so a difference in colour after the threshold moves
        // cannot come from the levels, only from which bars were recoloured.
        const QByteArray levels = QByteArray("5A").repeated(64);
        file.write("[Model Name]\r\nNumber=0\r\n[Status]\r\nMode=FreqMode\r\nMinCh=0\r\n"
                   "MaxCh=63\r\nStartCh=10\r\nEndCh=20\r\n[RSSI Level]\r\nValue=" +
                   levels + "\r\nPeakValue=" + levels + "\r\n");
    }
    load(path);
    ASSERT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();
    const auto colours = [&] {
        QList<QColor> list;
        for (const ChartPoint &point : page().Chart1()->model().series(Series1).points)
            list << point.colour;
        return list;
    };
    const QList<QColor> before = colours();
    freqControls().AbVSlider1->setValue(-80);
    const QList<QColor> after = colours();
    for (int c = 0; c <= 63; ++c) {
        if (c >= 10 && c <= 20)
            EXPECT_NE(after[c], before[c]) << c;
        else
            EXPECT_EQ(after[c], before[c]) << c;
    }
}

} // namespace
