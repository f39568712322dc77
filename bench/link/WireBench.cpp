#include "LinkTestSupport.h"
#include "link/PortController.h"
#include "shell/ProgramWindows.h"
#include "shell/TopPanel.h"
#include "sim/Simulator.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QImage>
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

bool prepareProgramFolder(const QTemporaryDir &dir, const QString &portPath)
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    QFile settings(dir.filePath("zq7eval.ini"));
    if (!icon.save(dir.filePath("icon.png"), "PNG") || !settings.open(QIODevice::WriteOnly))
        return false;
    settings.write("[ComPort1]\r\nPort=" + portPath.toLocal8Bit() +
                   "\r\n[Application]\r\nAppIcon=icon.png\r\n");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    zq7sim::Options options;
    options.linkPath = dir.filePath("ttyZQ7");
    zq7sim::Simulator sim(options);
    if (!sim.start() || !prepareProgramFolder(dir, sim.linkPath())) {
        std::fprintf(stderr, "cannot set up the simulator or the program folder\n");
        return 1;
    }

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
