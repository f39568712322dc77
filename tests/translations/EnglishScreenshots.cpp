// Takes the README's pictures of the English user interface: the main window with the port open,
// the Air monitor's sweep of this station (bars and peaks measured against the simulator, with
// bursts on channels 17 and 42), the options dialog's Air monitor tab, the version box and a link
// test to the input board (the simulator's radio path loses some polls). It
// makes a program folder of its own from the delivered files with `Language=en` and runs its own
// simulator.
// Usage: english_screenshots <output folder> (offscreen or under Xvfb).

#include "DeliveredFolder.h"
#include "PictureLinkTest.h"
#include "ProgramFolder.h"
#include "RecordingUi.h"
#include "SimulatorSupport.h"
#include "airmonitor/FreqScan.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "linktest/forms/LinkTestWindow.h"
#include "options/OptionBoxNames.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainMenu.h"
#include "shell/forms/PageControl.h"
#include "shell/forms/PortGroup.h"
#include "shell/forms/ProgramWindows.h"
#include "shell/forms/TopPanel.h"
#include "widgets/SwitchButton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace {

// Throws when the condition is false. main() catches the exception and returns 1, so the first
// failed step ends the run and the pictures saved before it stay on disk.
void require(bool condition, const char *what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// Holds the program's windows for the whole run, so each step starts from the state the one before
// it left.
class Shots
{
public:
    Shots(const QString &program, const QDir &out) : m_windows(program), m_out(out) {}

    // openPort() has to come first: it closes the caution window and gets the link answered, which
    // the sweep and the link test need. The main window is pictured before sweep(), because
    // sweep() leaves it on the Air monitor page.
    void run()
    {
        openPort();
        shoot(m_windows.MainForm, "english-main-window.png");
        sweep();
        shoot(m_windows.MainForm, "english-airmonitor-sweep.png");
        optionsDialog();
        versionBox();
        linkTest();
    }

private:
    TMainForm &main() { return m_windows.MainForm; }
    Session &session() { return m_windows.session; }

    void shoot(QWidget &window, const char *name)
    {
        // The wait keeps the event loop running, so pending layout and paint events are handled
        // before the grab. grab() renders the widget itself and needs no real screen.
        QTest::qWait(300);
        const QString path = m_out.filePath(QLatin1String(name));
        // save() returns false when the file cannot be written, for example because the output
        // folder does not exist; nothing here creates it.
        require(window.grab().save(path), "cannot save a picture");
        std::printf("%s\n", qPrintable(path));
    }

    void openPort()
    {
        m_windows.show();
        require(QTest::qWaitForWindowExposed(&m_windows.Caution1Form), "no caution window");
        QTest::mouseClick(m_windows.Caution1Form.findChild<QPushButton *>(Caution1Names::OkButton),
                          Qt::LeftButton);
        QComboBox *models = main().topPanel().ComboBox5;
        // findText() gives -1 when no entry ends in the text, and that must not reach
        // setCurrentIndex(), which would clear the choice.
        const int model = models->findText(QStringLiteral("434MHz"), Qt::MatchEndsWith);
        require(model >= 0, "no 434 MHz model");
        models->setCurrentIndex(model);
        // setCurrentIndex() does not emit activated(), the signal of a user's own choice, so the
        // handler is called directly.
        main().ComboBox5Change(model);
        QTest::mouseClick(main().topPanel().Panel4->VrDemoButton3, Qt::LeftButton);
        require(runUntil([&] { return session().link().capture().eiCaptured(); }, 10000),
                "the opening sequence was not answered");
    }

    // Two whole sweeps with the peaks shown, so that bars and peaks differ.
    void sweep()
    {
        QTabBar *tabs = main().pageControl().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {},
                          tabs->tabRect(PageControl::AirMonitorIndex).center());
        FreqControls &controls = main().airMonitorPage().freqControls();
        QTest::mouseClick(controls.CheckBox3, Qt::LeftButton);
        int sweeps = 0;
        // The comparison adds 1 for channel 63 and 0 for any other: levels for 62, 63 and 0 raise
        // the count by one in all. The connection is made before the click that starts the sweep,
        // so no level is missed.
        const auto counted = QObject::connect(&session().freq(), &FreqScan::levelShown,
                                              [&](int channel, int) { sweeps += channel == 63; });
        QTest::mouseClick(controls.AbColBitBtn15, Qt::LeftButton);
        // The result is kept and checked only after the disconnect. The lambda refers to the local
        // counter, so the connection must be gone before require() can throw out of this method.
        const bool swept = runUntil([&] { return sweeps >= 2; }, 30000);
        QObject::disconnect(counted);
        require(swept, "two sweeps did not come");
        // The same button stops the sweep, which would otherwise still be running during the later
        // steps.
        QTest::mouseClick(controls.AbColBitBtn15, Qt::LeftButton);
    }

    // trigger() runs the action's slots before it returns, so the steps after it rely on the
    // dialog opening without blocking.
    void optionsDialog()
    {
        main().mainMenu().Option1->trigger();
        TOptionBoxForm &options = m_windows.OptionBoxForm;
        require(QTest::qWaitForWindowExposed(&options), "no options dialog");
        options.findChild<QTabWidget *>(OptionBoxNames::Pages)->setCurrentIndex(1);
        shoot(options, "english-options.png");
        options.close();
    }

    void versionBox()
    {
        main().mainMenu().Version1->trigger();
        require(QTest::qWaitForWindowExposed(&m_windows.VerBoxForm), "no version box");
        shoot(m_windows.VerBoxForm, "english-version-box.png");
        m_windows.VerBoxForm.close();
    }

    // The picture is taken once the test has stopped running, so it shows the final result. The
    // window is only closed here, not deleted.
    void linkTest()
    {
        LinkTestWindow *window = startPictureLinkTest(m_windows);
        require(window != nullptr, "no link-test window");
        require(runUntil([&] { return !window->test().isRunning(); }, 30000),
                "the link test did not end");
        shoot(*window, "english-link-test.png");
        window->close();
    }

    ProgramWindows m_windows;
    QDir m_out;
};

} // namespace

// The order matters: the simulator starts first because its link path goes into the settings file,
// and that file must be written before the windows are built on the folder.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Declared outside the try block so that the recorded texts can still be read after the
    // windows are gone.
    RecordingUi ui;
    try {
        ProgramFolder dir;
        zq7sim::Options options;
        options.baud = 19200;
        options.burstChannels = {17, 42};
        options.radio = {0.85, std::chrono::milliseconds(30), std::chrono::milliseconds(10)};
        const auto sim = startSimulator(dir, options);
        require(bool(sim), "the simulator did not start");
        sim->setInputBoard({0x614E, 0xA5});
        require(writeDeliveredFolder(dir, sim->linkPath(), UiLanguage::English),
                "cannot copy the delivered program folder");
        // The temporary is destroyed at the end of this statement, so the windows go before the
        // simulator and the folder they use.
        Shots(dir.programPath(), out).run();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "english_screenshots: %s\n", e.what());
        return 1;
    }
    // Messages the program raised are printed for the reader but do not change the exit code.
    for (const QString &text : ui.messages + ui.errors)
        std::fprintf(stderr, "english_screenshots: the program said: %s\n", qPrintable(text));
    return 0;
}
