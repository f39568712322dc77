#include "ProgramFolder.h"
#include "SimulatorSupport.h"
#include "link/PortController.h"
#include "shell/ProgramWindows.h"
#include "shell/TopPanel.h"
#include "sim/Simulator.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using namespace std::chrono;

constexpr int Rounds = 100;
constexpr int IdleSeconds = 10;

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// From the last byte of each reply to the first byte of the line the program sends next.
void collectGaps(const std::vector<zq7sim::LogEntry> &log, std::vector<double> &gaps)
{
    std::optional<zq7sim::Clock::time_point> replyEnd;
    for (const auto &entry : log) {
        if (entry.direction == zq7sim::Direction::ModuleOut && entry.bytes.endsWith("\r\n")) {
            replyEnd = entry.time;
        } else if (entry.direction == zq7sim::Direction::ModuleIn && replyEnd) {
            gaps.push_back(duration<double, std::micro>(entry.time - *replyEnd).count());
            replyEnd.reset();
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const auto simulator = startSimulator(dir);
    if (!simulator || !prepareProgramFolder(dir, simulator->linkPath())) {
        std::fprintf(stderr, "cannot set up the simulator or the program folder\n");
        return 1;
    }
    zq7sim::Simulator &sim = *simulator;

    ProgramWindows windows(dir.filePath("zq7eval"));
    windows.show();
    windows.Caution1Form.findChild<QPushButton *>("BitBtn1")->click();
    TopPanel &top = windows.MainForm.topPanel();
    top.ComboBox5->setCurrentIndex(0);
    windows.MainForm.ComboBox5Change(0);
    top.VrDemoButton3->click();
    ModuleLink &link = windows.MainForm.portController().link();
    if (!runUntil([&] { return link.capture().eiCaptured(); })) {
        std::fprintf(stderr, "the opening sequence was not answered\n");
        return 1;
    }

    std::vector<double> gaps;
    for (int round = 0; round < Rounds; ++round) {
        sim.clearLog();
        link.markTxReady();
        link.CommandOut(8, "@RA", "@RA", "@RA", "@RA", "@RA", "@RA", "@RA", "@RA");
        runUntil([&] { return link.TxCount() == 0 && link.TxReady(); });
        collectGaps(sim.log(), gaps);
    }
    std::sort(gaps.begin(), gaps.end());
    std::printf("reply to next line: median %.0f us, 90th percentile %.0f us over %zu gaps\n",
                gaps[gaps.size() / 2], gaps[gaps.size() * 9 / 10], gaps.size());

    const double processBefore = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double threadBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    QEventLoop idle;
    QTimer::singleShot(seconds(IdleSeconds), &idle, &QEventLoop::quit);
    idle.exec();
    std::printf("idle %d s with the port open: GUI thread %.3f s, whole process %.3f s CPU\n",
                IdleSeconds, cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore,
                cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore);

    top.VrDemoButton3->click();
    return 0;
}
