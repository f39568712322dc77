// The whole program, offscreen, against the simulator on a bad line (garbage bytes, answers cut
// short, lower-case codes, lost answers, answers after the reply timeout) that is also pulled
// now and then, with the session kept across line drops, and an event loop that is now and
// then held up longer than the reply timeout, worked by random user actions for
// ZQ7_SOAK_MINUTES (2 unless set; scripts/soak sets it). It must not crash or hang, every byte
// the program writes must reach the module once and in order across reopenings, every stored
// level must be one the module gave for its channel, no EI may be given back that the module
// did not have, its memory must stay flat after warm-up, and at the end it must still talk to a
// module on a good line. The times (worst UI stall, longest wait of a queued line,
// longest reopening) are printed as figures, which scripts/soak holds against its limits.
#include "Sanitizer.h"
#include "SoakChecks.h"
#include "UiWatchdog.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphPopupMenu.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "boards/forms/BoardNames.h"
#include "boards/forms/BoardSetupGroup.h"
#include "boards/forms/In8BoardForm.h"
#include "boards/forms/Out8BoardForm.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "link/ReplyWatch.h"
#include "link/SerialPort.h"
#include "platform/ui/Dialogs.h"
#include "widgets/LampButton.h"
#include "widgets/NumberField.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int BoardIdTyped = 12345678; // 0x614E in frames
constexpr std::uint16_t BoardId = 0x614E;
// Each fault spoils this many thousandths of the module's answers; late ones come after the
// timeout.
constexpr zq7sim::LineFaults BadLine{10, 10, 10,
                                     10, 10, std::chrono::milliseconds(ReplyTimeoutMs + 300)};
constexpr double RssGrowthAllowed = 0.10;
// A pulled line that the program has not opened again by then never will be. How quickly it does
// is one of the figures scripts/soak holds against its limits; ctest runs this beside other tests
// on every core, where wall-clock times say more about the machine than about the program.
constexpr int ReopenGivenUpMs = 20000;

int soakMinutes()
{
    bool ok = false;
    const int minutes = qEnvironmentVariableIntValue("ZQ7_SOAK_MINUTES", &ok);
    return ok && minutes > 0 ? minutes : 2;
}

void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class SoakTest : public SoakChecks
{
public:
    SoakTest() { extraSettings = "[Module]\r\nUserIDCheckCode=A5C3\r\n[Link]\r\nReconnect=1\r\n"; }

    void SetUp() override
    {
        SoakChecks::SetUp();
        chooseModel(5); // 434 MHz: channels 0 to 63
        openLink();
        setUpBoards();
        auto *idField = main().boardSetupGroup().findChild<NumberField *>(BoardNames::IdField);
        ASSERT_NE(idField, nullptr);
        idField->setFocus();
        idField->selectAll();
        QTest::keyClicks(idField, QString::number(BoardIdTyped));
        sim->clearLog(); // the opening sequence is answered and on the wire
        m_channelsBefore.insert(moduleChannel);
        recordWrites();
        watchQueue();
    }

    void setUpBoards()
    {
        sim->setInputBoard({BoardId, 0xA5, false, std::chrono::milliseconds(0)});
        sim->setOutputBoardId(BoardId);
    }

    // --- what a user does ---------------------------------------------------------------

    // A user's hand needs a moment between two clicks; the program's event loop runs meanwhile.
    void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        pause(between(30, 150));
    }
    template <typename T = QAbstractButton> T *named(const QObject &parent, const char *name)
    {
        T *found = parent.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    void ensurePortOpen()
    {
        if (!link().PortOpenOk()) {
            noteModuleSettings();
            click(ports().VrDemoButton3);
        }
    }
    void ensureCommandMode()
    {
        if (link().dataMode())
            pressCommandMode();
    }
    // Also what a user does when the module has stopped answering: a lost "*MD=" answer leaves
    // the module in a data mode that the program does not know about.
    void pressCommandMode() { click(top().VrPowerButton1); }
    void showPage(int index)
    {
        QTabBar *tabs = main().pageControl().tabBar();
        if (main().pageControl().currentIndex() != index) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
            pause(between(30, 150));
        }
    }
    void showConsole()
    {
        ensurePortOpen();
        showPage(0);
    }
    AirMonitorPage &airMonitor() { return main().airMonitorPage(); }
    void showAirMonitor(int subPage)
    {
        ensurePortOpen();
        ensureCommandMode();
        if (main().pageControl().currentIndex() != 1)
            noteModuleSettings();
        showPage(1);
        QTabBar *tabs = airMonitor().PageControl2()->tabBar();
        if (airMonitor().PageControl2()->currentIndex() != subPage)
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(subPage).center());
    }

    void typeLine(const QString &line)
    {
        QLineEdit *edit = main().consolePage().inputLine().lineEdit();
        QTest::mouseDClick(edit, Qt::LeftButton);
        edit->clear();
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
        pause(between(30, 150));
    }

    void consoleSend()
    {
        static const char *const lines[] = {"@CH",   "@EI",   "@RA", "@UI",   "@CH0A",
                                            "@CH05", "@EI05", "@RS", "@MD",   "@XY",
                                            "@SG00", "@DI",   "@GI", "@CH3F", "@CA"};
        showConsole();
        for (int i = between(1, 4); i > 0; --i) {
            typeLine(QString::fromLatin1(lines[between(0, std::size(lines) - 1)]));
            maybeStall();
            pause(between(20, 400));
        }
    }

    // The event loop held up longer than the reply timeout (a busy machine, a write held by
    // CTS), mostly while a line waits for its answer.
    void maybeStall()
    {
        if (between(0, 4) != 0)
            return;
        const int ms = between(ReplyTimeoutMs + 100, ReplyTimeoutMs + 1000);
        if (m_watchdog)
            m_watchdog->excuse(std::chrono::milliseconds(ms));
        QThread::msleep(ms);
        m_lastTraffic.start(); // a queued line's wait is measured without the stall
        ++m_stalls;
    }

    void dataMode()
    {
        showConsole();
        typeLine(between(0, 1) ? QStringLiteral("@MD TX") : QStringLiteral("@MD BI"));
        pause(between(200, 1500));
        typeLine(QStringLiteral("data in the data mode"));
        pause(between(100, 800));
        switch (between(0, 3)) {
        case 0:
            break; // stays in the data mode for the next actions
        case 1:
            // What a user types when the module seems not to answer.
            typeLine(QStringLiteral("@MD CD"));
            break;
        default:
            pressCommandMode();
        }
    }

    void sweep(int source)
    {
        showAirMonitor(0);
        FreqControls &c = airMonitor().freqControls();
        click(c.RadioGroup6->button(source));
        if (between(0, 3) == 0)
            click(c.CheckBox3);
        click(c.AbColBitBtn15);
        pause(between(300, 3000));
        maybeStall();
        pause(between(200, 3000));
        if (c.AbColBitBtn15->status())
            click(c.AbColBitBtn15);
        if (source == 0)
            checkLevels(false);
    }

    void timeDomain()
    {
        showAirMonitor(1);
        TimeControls &c = airMonitor().timeControls();
        const int mode = between(0, 2);
        click(c.RadioGroup4->button(mode));
        click(c.AbColBitBtn1);
        const int ms = between(500, 5000);
        for (int elapsed = 0; elapsed < ms; elapsed += 250) {
            if (mode == 2 && c.SpeedButton9->isEnabled())
                click(c.SpeedButton9);
            pause(250);
            if (elapsed == 0)
                maybeStall();
        }
        if (c.AbColBitBtn1->status())
            click(c.AbColBitBtn1);
        checkLevels(true);
    }

    // Saves the graph of the shown sub-page and loads the file back. Loading writes the file
    // again from what it read, so a file that loads back equal comes out byte for byte the same.
    void graphSaveAndLoad()
    {
        const int subPage = between(0, 1);
        showAirMonitor(subPage);
        if (main().pageControl().currentIndex() != 1)
            return; // the module did not come back to command mode: no graph to save
        const QString path = dir.filePath(subPage == 0 ? "soak.AMF" : "soak.AMT");
        QFile::remove(path);
        const auto answer = [path](const Dialogs::FileRequest &) { return path; };
        Dialogs::setSaveFileAnswer(answer);
        Dialogs::setOpenFileAnswer(answer);
        airMonitor().menu().Savegraphdata2->trigger();
        const QByteArray saved = fileBytes(path);
        airMonitor().menu().Loadgraphdata2->trigger();
        Dialogs::setSaveFileAnswer({});
        Dialogs::setOpenFileAnswer({});
        EXPECT_FALSE(saved.isEmpty()) << "no graph file was saved";
        EXPECT_EQ(fileBytes(path), saved) << "a saved graph file did not load back equal";
        ++m_graphFilesLoadedBack;
        pause(between(100, 600));
        click(top().AbColBitBtn11); // "再読込" brings the Start buttons back after a load
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens a board window with its button on the console page and returns one of its pages.
    QWidget &boardPage(const char *buttonName, QWidget &window, const char *pageName)
    {
        showConsole();
        ensureCommandMode();
        click(named(main().consolePage(), buttonName));
        return *named<QWidget>(window, pageName);
    }

    void boardPoll()
    {
        QWidget &page = boardPage(ConsolePageNames::InputBoardButton, *windows->In8BoardForm,
                                  BoardNames::PollingPage);
        for (int i = between(1, 3); i > 0; --i) {
            click(named(page, "PollButton"));
            pause(between(100, 600));
        }
        click(named(*windows->In8BoardForm, "CloseButton"));
    }

    void continuousOutput()
    {
        QWidget &page = boardPage(ConsolePageNames::OutputBoardButton, *windows->Out8BoardForm,
                                  BoardNames::ContinuousPage);
        click(named<LampButton>(page, QStringLiteral("TB%1").arg(between(1, 8)).toLatin1()));
        auto *toggle = named<SwitchButton>(page, "ContinuousButton");
        click(toggle);
        pause(between(300, 3000));
        if (toggle->status())
            click(toggle);
        click(named(*windows->Out8BoardForm, "CloseButton"));
    }

    void portCycle()
    {
        showConsole();
        checkWire();
        reopenPort();
    }
    void reopenPort()
    {
        click(ports().VrDemoButton3);
        pause(between(50, 800));
        noteModuleSettings();
        click(ports().VrDemoButton3);
    }

    void lineNoise()
    {
        QByteArray noise(between(1, 40), Qt::Uninitialized);
        for (char &byte : noise)
            byte = char(between(0, 255));
        sim->inject(noise);
    }

    void silence() { pause(between(300, 3000)); }

    // The adapter is pulled and, a little later, put back under the same name: the program
    // keeps its session and opens the device again by itself.
    void lineDrop()
    {
        const bool wasOpen = link().PortOpenOk();
        checkWire();
        noteLevelsGiven();
        sim->stop();
        if (wasOpen) {
            EXPECT_TRUE(runUntil([&] { return !link().PortOpenOk(); }, 2000))
                << "the pulled line was not noticed";
        }
        pause(between(300, 3000));
        // Whatever was written between the pull and its discovery went into a dead line.
        m_written.clear();
        sim = startSimulator(dir);
        ASSERT_TRUE(sim);
        sim->setModuleState({zq7sim::ModuleMode::CD, quint8(moduleChannel), quint8(moduleEi)});
        noteModuleSettings();
        setUpBoards();
        sim->setFaults(BadLine);
        if (wasOpen) {
            QElapsedTimer back;
            back.start();
            EXPECT_TRUE(runUntil([&] { return link().PortOpenOk(); }, ReopenGivenUpMs))
                << "the device came back but was not opened again";
            m_worstReopenMs = std::max(m_worstReopenMs, back.elapsed());
            ++m_reopenings;
        }
    }

    // --- what is checked ----------------------------------------------------------------

    // Everything written so far must be on the wire, once and in order; then both records
    // start again, so the simulator's log stays short over a long run.
    // The port layer hands every write to the device before it returns, so the simulator's own
    // wait suffices; the event loop stays still meanwhile, so nothing is written behind the
    // comparison's back.
    // After the run, on a good line: the program still answers a console command.
    bool stillTalks()
    {
        sim->setFaults({});
        showConsole();
        pressCommandMode();
        bool answered = false;
        const auto seen =
            QObject::connect(&link(), &ModuleLink::responseShown,
                             [&](const QString &text) { answered |= text.endsWith("CH"); });
        // A length announced by garbage may still swallow a few answers as data, and a module
        // left in a data mode by a lost answer comes back with the port's opening sequence.
        for (int i = 1; i <= 20 && !answered; ++i) {
            if (i % 5 == 0)
                reopenPort();
            typeLine(QStringLiteral("@CH"));
            runUntil([&] { return answered; }, 1000);
        }
        QObject::disconnect(seen);
        if (!answered) {
            std::printf("soak: no answer; link mode %d, TxCount %d, TxReady %d, TxEmpty %d, parser "
                        "state %d, ring %d, port open %d, page %d, module mode %d\n",
                        int(link().linkMode()), link().TxCount(), link().TxReady(),
                        link().TxEmpty(), int(link().parser().ParserState()), link().ring().Count(),
                        link().PortOpenOk(), main().pageControl().currentIndex(),
                        int(sim->moduleState().mode));
            std::printf("soak: wire %s\nsoak: answers %s\n", sim->received().toHex(' ').constData(),
                        sim->sent().toHex(' ').constData());
        }
        return answered;
    }

    std::mt19937 m_random{std::uint32_t(qEnvironmentVariableIntValue("ZQ7_SOAK_SEED") + 1)};
    UiWatchdog *m_watchdog = nullptr;
    int m_stalls = 0;
    int m_graphFilesLoadedBack = 0;
    int m_reopenings = 0;
    qint64 m_worstReopenMs = 0;
};

TEST_F(SoakTest, RandomUseOnABadLineNeitherCrashesNorHangsNorLosesBytes)
{
    const struct Action
    {
        const char *name;
        int weight;
        std::function<void(SoakTest &)> run;
    } actions[] = {
        {"console send", 6, &SoakTest::consoleSend},
        {"data mode and back", 2, &SoakTest::dataMode},
        {"sweep of this station", 4, [](SoakTest &t) { t.sweep(0); }},
        {"sweep of the destination", 4, [](SoakTest &t) { t.sweep(1); }},
        {"time-domain run", 4, &SoakTest::timeDomain},
        {"board poll", 3, &SoakTest::boardPoll},
        {"continuous output", 2, &SoakTest::continuousOutput},
        {"port close and reopen", 2, &SoakTest::portCycle},
        {"graph save and load", 2, &SoakTest::graphSaveAndLoad},
        {"garbage on the line", 3, &SoakTest::lineNoise},
        {"silence", 2, &SoakTest::silence},
        {"line pulled and put back", 2, &SoakTest::lineDrop},
    };
    std::vector<int> weights;
    for (const Action &a : actions)
        weights.push_back(a.weight);
    std::discrete_distribution<int> pick(weights.begin(), weights.end());

    const qint64 runMs = qint64(soakMinutes()) * 60 * 1000;
    const qint64 warmUpMs = runMs / 4;
    std::map<std::string, int> done;
    sim->setFaults(BadLine);
    UiWatchdog watchdog;
    m_watchdog = &watchdog;
    QElapsedTimer clock;
    clock.start();
    qint64 nextSample = 0;
    while (clock.elapsed() < runMs && !HasFailure()) {
        const Action &action = actions[pick(m_random)];
        action.run(*this);
        ++done[action.name];
        if (qEnvironmentVariableIsSet("ZQ7_SOAK_TRACE"))
            std::printf("soak: %6lld ms %-26s mode %d TxCount %d ready %d empty %d parser %d "
                        "port %d button %d module %d\n",
                        static_cast<long long>(clock.elapsed()), action.name,
                        int(link().linkMode()), link().TxCount(), link().TxReady(),
                        link().TxEmpty(), int(link().parser().ParserState()), link().PortOpenOk(),
                        ports().VrDemoButton3->isEnabled(), int(sim->moduleState().mode));
        ASSERT_FALSE(ui.ended) << "the program ended after: " << action.name << "\n"
                               << ui.messages.join("\n").toStdString();
        if (clock.elapsed() >= nextSample) {
            sampleMemory(clock.elapsed(), warmUpMs, done.size() == std::size(actions));
            nextSample = clock.elapsed() + 5000;
        }
    }
    showConsole();
    checkWire();
    EXPECT_TRUE(stillTalks());
    EXPECT_TRUE(ui.errors.isEmpty()) << ui.errors.join("\n").toStdString();

    int total = 0;
    std::printf("soak: %d min, seed %d\n", soakMinutes(),
                qEnvironmentVariableIntValue("ZQ7_SOAK_SEED"));
    for (const auto &[name, count] : done) {
        std::printf("soak:   %-26s %6d\n", name.c_str(), count);
        total += count;
    }
    std::printf("soak: actions %d; bytes to the module %lld, from the module %lld\n", total,
                static_cast<long long>(m_bytesToModule), static_cast<long long>(m_bytesFromModule));
    std::printf("soak: RSS start %ld KiB, after warm-up %ld KiB, highest after warm-up %ld KiB, "
                "end %ld KiB\n",
                m_rssStart, m_rssWarm, m_rssMaxAfterWarmUp, m_rssEnd);
    std::printf("soak: graph files saved and loaded back equal %d\n", m_graphFilesLoadedBack);
    std::printf("soak: reopened by itself after a pulled line %d, longest reopening %lld ms; "
                "longest wait of a queued line %lld ms\n",
                m_reopenings, static_cast<long long>(m_worstReopenMs),
                static_cast<long long>(m_worstQueueWaitMs));
    std::printf("soak: event loop held up past the reply timeout %d times; stored levels checked "
                "%d times; channels given back checked %d; EI given back that was not the "
                "module's own %d\n",
                m_stalls, m_levelChecks, m_restoresChecked, m_foreignEiGivenBack);
    std::printf("soak: worst UI stall %lld ms over %ld pings; warnings shown %lld\n",
                static_cast<long long>(watchdog.worstStall().count()), watchdog.pings(),
                static_cast<long long>(ui.messages.size()));

    m_watchdog = nullptr;
    // The sanitizer's quarantine holds freed memory back on purpose, so memory growth means
    // something only in a normal build.
    if (!builtWithAddressSanitizer()) {
        EXPECT_LE(m_rssMaxAfterWarmUp, long(m_rssWarm * (1 + RssGrowthAllowed)))
            << "memory grew after warm-up";
    }
}

} // namespace
