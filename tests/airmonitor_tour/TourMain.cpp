// Drives the real main window through the Air monitor's main job and takes a picture of each
// step. Widgets are found by their names and worked with mouse and key events, as a user would.
#include "PictureLinkTest.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/forms/AirMonitorCharts.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphInfoPanel.h"
#include "airmonitor/survey/forms/SurveyWindow.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsoleScreen.h"
#include "link/ModuleLink.h"
#include "linktest/forms/LinkTestWindow.h"
#include "platform/IniFile.h"
#include "platform/ui/Dialogs.h"
#include "shell/forms/Caution1.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainForm.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"
#include "widgets/SwitchButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace {

// Runs a nested event loop and tests the condition every 10 ms, so the windows and the link keep
// working meanwhile. A condition that already holds skips the loop. On a timeout it throws, which
// ends the tour with exit code 1.
void waitFor(const std::function<bool()> &condition, const char *what, int timeoutMs = 20000)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (condition())
            loop.quit();
    });
    // The loop is the timer's context object, so a timeout still pending when the wait ends early
    // is dropped along with the loop.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check.start(10);
    if (!condition())
        loop.exec();
    // Both the timeout and success quit the loop, so testing the condition once more is what tells
    // them apart.
    if (!condition())
        throw std::runtime_error(std::string("did not come about: ") + what);
}

// Waits in an event loop instead of sleeping, so painting, timers and replies go on during the
// pause.
void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The steps share one set of program windows and build on each other. The opening has to come
// first because it opens the port, and the first sweep also brings up the Air monitor page that
// later steps use. The destination sweep must precede the graph file step, which saves its levels,
// and the survey begins by undoing the file load.
class Tour
{
public:
    Tour(const QString &program, const QString &outDir, int surveySweeps)
        : m_windows(program), m_out(outDir), m_surveySweeps(surveySweeps)
    {
    }

    void run()
    {
        opening();
        consoleCommands();
        thisStationSweep();
        destinationSweep();
        timeDomainOneShot();
        graphFileSavedAndLoaded();
        channelSurvey();
        linkTest();
        m_windows.MainForm.close();
    }

private:
    TMainForm &main() { return m_windows.MainForm; }
    Session &session() { return m_windows.session; }
    AirMonitorPage &airMonitor() { return main().airMonitorPage(); }
    void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Without a window given, the main window is taken. The pause lets outstanding updates be
    // painted before the picture is grabbed.
    void shoot(const char *name, QWidget *window = nullptr)
    {
        pause(300);
        const QString path = QDir(m_out).filePath(QString::fromLatin1(name) + ".png");
        (window ? window : &main())->grab().save(path);
        std::printf("%s\n", qPrintable(path));
    }

    void opening()
    {
        m_windows.show();
        waitFor([&] { return m_windows.Caution1Form.isVisible(); }, "caution window");
        shoot("1-caution", &m_windows.Caution1Form);
        click(m_windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton));
        QComboBox *models = main().topPanel().ComboBox5;
        // Matches the end of the entry, so whatever stands before the frequency in the list does
        // not matter. No match gives -1, which stops the tour.
        const int model = models->findText(QStringLiteral("434MHz"), Qt::MatchEndsWith);
        if (model < 0)
            throw std::runtime_error("no 434 MHz model in the model list");
        models->setCurrentIndex(model);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so it is emitted by hand to have the selection handled as one.
        emit models->activated(model);
        click(main().topPanel().Panel4->VrDemoButton3);
        ModuleLink &link = session().link();
        waitFor([&] { return link.capture().eiCaptured(); }, "opening sequence answered");
        shoot("2-port-open");
    }

    void typeLine(QLineEdit *edit, const QString &line)
    {
        QTest::mouseDClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
        // Leaves time for a reply to come in before the next line is typed.
        pause(300);
    }

    void consoleCommands()
    {
        auto *console = main().findChild<ConsolePage *>(QStringLiteral("TabSheet4"));
        QLineEdit *edit = console->inputLine().lineEdit();
        for (const char *line : {"@CH", "@EI", "@CH05", "@RA"})
            typeLine(edit, QString::fromLatin1(line));
        // The text for the error message is put together before the wait starts, so it shows the
        // console as it was then, not at the timeout.
        waitFor([&] { return console->screen().shownText().contains("Noise level"); },
                qPrintable("level reply on the console: " + console->screen().shownText()));
        shoot("3-console");
    }

    void showAirMonitor()
    {
        QTabBar *tabs = main().pageControl().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        waitFor([&] { return main().pageControl().currentIndex() == 1; }, "Air monitor page");
        pause(500);
    }

    void thisStationSweep()
    {
        showAirMonitor();
        FreqControls &c = airMonitor().freqControls();
        click(c.CheckBox3);
        click(c.AbColBitBtn15);
        // Two complete sweeps, so that bars and peaks differ.
        int sweeps = 0;
        // Channel 63 is the last of a sweep over 0 to 63, so each report for it adds one to the
        // count; the other channels add 0.
        const auto counted = QObject::connect(&session().freq(), &FreqScan::levelShown,
                                              [&](int channel, int) { sweeps += channel == 63; });
        waitFor([&] { return sweeps >= 2; }, "two sweeps of this station");
        // The lambda refers to a local counter, so the connection must be gone before this method
        // returns.
        QObject::disconnect(counted);
        shoot("4-this-station-sweep");
        // The same button starts and stops the sweep. It is stopped after the picture, leaving the
        // switch ready for the next step to start its own.
        click(c.AbColBitBtn15);
    }

    void destinationSweep()
    {
        FreqControls &c = airMonitor().freqControls();
        // Id 1 selects the destination station and id 0 this station. The choice stays in place
        // until the survey step sets it back.
        click(c.RadioGroup6->button(1));
        click(c.AbColBitBtn15);
        int responses = 0;
        const auto counted =
            QObject::connect(&session().link(), &ModuleLink::scanData, [&] { ++responses; });
        waitFor([&] { return responses >= 2; }, "two destination responses");
        QObject::disconnect(counted);
        shoot("5-destination-sweep");
        click(c.AbColBitBtn15);
    }

    // The survey window from the pop-up menu's item, over more sweeps of this station, after
    // "再読込" has given the measurements back after the loaded file.
    void channelSurvey()
    {
        click(main().topPanel().AbColBitBtn11);
        showSubPage(0);
        airMonitor().menu().Survey1->trigger();
        SurveyWindow &survey = m_windows.SurveyForm;
        waitFor([&] { return survey.isVisible(); }, "survey window");
        FreqControls &c = airMonitor().freqControls();
        click(c.RadioGroup6->button(0));
        click(c.AbColBitBtn15);
        // Counted from the sweeps the survey already holds: with 3 present and 10 wanted, the wait
        // ends at 13. The time limit grows with the number asked for, here 20000 + 2000 x 10 =
        // 40000 ms.
        const qint64 wanted = survey.survey().sweepCount() + m_surveySweeps;
        waitFor([&] { return survey.survey().sweepCount() >= wanted; }, "survey sweeps",
                20000 + 2000 * m_surveySweeps);
        click(c.AbColBitBtn15);
        shoot("8-channel-survey", &survey);
    }

    void timeDomainOneShot()
    {
        QTabBar *tabs = airMonitor().PageControl2()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        TimeControls &c = airMonitor().timeControls();
        click(c.RadioGroup4->button(1));
        click(c.AbColBitBtn1);
        // In one-shot mode the run ends by itself and the switch falls back, so no second click is
        // needed to stop it.
        waitFor([&] { return !c.AbColBitBtn1->status(); }, "30 samples");
        shoot("6-time-domain-one-shot");
    }

    void showSubPage(int index)
    {
        QTabBar *tabs = airMonitor().PageControl2()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        waitFor([&] { return airMonitor().PageControl2()->currentIndex() == index; }, "sub-page");
    }

    // The destination station's sweep saved as an .AMF in the program's folder, then loaded
    // back from the time-domain page: the frequency-domain page comes back with the file's bars.
    void graphFileSavedAndLoaded()
    {
        // The time-domain step leaves its own sub-page in front, so the frequency page is brought
        // back before saving.
        showSubPage(0);
        QLineEdit *fileName = main().graphInfoPanel().Edit5();
        // A double click empties this box, so the typed name does not get appended to an older
        // one.
        QTest::mouseDClick(fileName, Qt::LeftButton);
        QTest::keyClicks(fileName, QStringLiteral("tour-sweep"));
        QString saved;
        // Answers the file dialog from code, accepting the proposed folder and name, and keeps the
        // path for the check and the load below.
        Dialogs::setSaveFileAnswer([&](const Dialogs::FileRequest &request) {
            saved = QDir(request.folder).filePath(request.proposedName);
            return saved;
        });
        airMonitor().menu().Savegraphdata2->trigger();
        if (!QFileInfo::exists(saved))
            throw std::runtime_error("the graph file was not saved");
        // A copy taken before loading, so the comparison is with the levels that were saved and
        // not with data the load may replace.
        const MeasurementData levels = session().data();

        // Moves away from the frequency page first; otherwise the wait for index 0 would hold at
        // once and prove nothing about the load.
        showSubPage(1);
        Dialogs::setOpenFileAnswer([&](const Dialogs::FileRequest &) { return saved; });
        airMonitor().menu().Loadgraphdata2->trigger();
        waitFor([&] { return airMonitor().PageControl2()->currentIndex() == 0; },
                "the frequency-domain page of the loaded file");
        const auto &bars = airMonitor().Chart1()->model().series(AirMonitorCharts::Series1).points;
        for (int c = 0; c <= 63; ++c) {
            if (bars[c].value != levels.LevelData[c])
                throw std::runtime_error("the loaded bars differ from the saved levels");
        }
        shoot("7-graph-file-loaded");
        // Both answers capture the local path by reference, so they have to be cleared before this
        // method returns.
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
    }

    // The simulator's radio path loses some polls of the link test.
    void linkTest()
    {
        LinkTestWindow *window = startPictureLinkTest(m_windows);
        if (!window)
            throw std::runtime_error("the tour stopped: no link-test window");
        // Given 30 seconds instead of the usual 20 to let the test run to its end.
        waitFor([&] { return !window->test().isRunning(); }, "60 polls", 30000);
        shoot("9-link-test", window);
    }

    ProgramWindows m_windows;
    QString m_out;
    int m_surveySweeps;
};

} // namespace

// Exit codes: 0 when the tour completes, 1 when a step throws, 2 for a wrong number of arguments.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: airmonitor_tour PROGRAM OUT_DIR PORT [SURVEY_SWEEPS]\n");
        return 2;
    }
    try {
        // The module simulator's port, at the rate it paces its answers.
        const QString program = QString::fromLocal8Bit(argv[1]);
        // The settings file lies beside the given program. Port and rate are written before the
        // Tour is constructed, because that creates the program's windows.
        const QString settings = QFileInfo(program).dir().filePath(QStringLiteral("zq7eval.ini"));
        IniFile::writeKey(settings, QStringLiteral("ComPort1"), QStringLiteral("Port"),
                          QString::fromLocal8Bit(argv[3]));
        IniFile::writeKey(settings, QStringLiteral("ComPort1"), QStringLiteral("BaudRate"),
                          QStringLiteral("19200"));
        // Left out, the count is 10. Text that is not a number reads as 0 and is raised to 1, as
        // are negative values, so at least one sweep is awaited.
        const int surveySweeps = argc == 5 ? std::max(1, std::atoi(argv[4])) : 10;
        Tour tour(program, QString::fromLocal8Bit(argv[2]), surveySweeps);
        tour.run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tour: %s\n", e.what());
        return 1;
    }
    return 0;
}
