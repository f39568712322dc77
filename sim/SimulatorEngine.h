#pragma once

// The simulator's engine behind the public Simulator: the module, boards, noise, line and server
// on one loop thread. Only Simulator.cpp and SimulatorEngine.cpp include this.
#include "sim/Simulator.h"

#include "sim/LineFaults.h"
#include "sim/LinePacer.h"
#include "sim/NoiseModel.h"
#include "sim/Pty.h"
#include "sim/SerialServer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <thread>

namespace zq7sim {

// Everything below runs under one mutex: the loop thread takes it after each wake-up, the
// public functions take it for their short reads and writes.
class Simulator::Engine : public ModuleHost, public SerialServerHost
{
public:
    explicit Engine(Options options);
    ~Engine() override;

    bool start(QString *error);
    void stop();

    void reply(const QByteArray &bytes, std::chrono::milliseconds delay) override;
    // Bytes for the client exactly as given, past the line's faults.
    void send(const QByteArray &bytes);
    void frameToBoards(const QByteArray &frame) override;
    int levelValue(int channel) override;
    void serverTraffic(bool incoming, const QByteArray &bytes) override;
    void controlLineSwitched(bool on) override;
    void serverConnectionChanged() override;

    void changed(); // wakes the loop and every waiter; call with the mutex held
    void record(Direction direction, Clock::time_point time, const QByteArray &bytes);
    QByteArray joined(Direction direction) const;

    const Options options;
    const Band band;
    const Clock::time_point startTime = Clock::now();
    std::mutex lifecycle; // start and stop, which must not overlap
    mutable std::mutex mutex;
    mutable std::condition_variable condition;
    std::uint64_t generation = 0;
    bool running = false;

    Pty pty;
    Module module;
    Boards boards;
    NoiseModel noise;
    SerialServer server;
    std::deque<LogEntry> log;
    std::vector<LineState> lineStates;
    std::map<int, std::set<int>> levelsGiven; // dBm per channel, every level answered
    LineFaultInjector faults;
    RadioChannel radio;

private:
    void run();
    std::vector<pollfd> pollSet() const;
    std::optional<std::chrono::nanoseconds> timeout(Clock::time_point now) const;
    void service(const std::vector<pollfd> &fds);
    void readSerial(Clock::time_point now);
    void feedDueInput(Clock::time_point now);
    void releaseScheduled(Clock::time_point now);
    void autoReport(Clock::time_point now);
    void writeDueOutput(Clock::time_point now);
    void drainWake();

    LinePacer input;
    LinePacer output;
    bool outputBlocked = false;
    std::multimap<Clock::time_point, QByteArray> scheduled;
    std::optional<Clock::time_point> nextAutoReport;
    std::optional<Clock::time_point> replyTime;
    int wakeFd = -1;
    bool stopping = false;
    std::thread thread;
};

} // namespace zq7sim
