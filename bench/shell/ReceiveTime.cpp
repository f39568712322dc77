// receive_time ROUNDS MIB PROGRAM [ARGUMENT...]: MIB MiB into a program's serial port, timed. The
// port is one end of a pseudo-terminal; "{port}" in the arguments becomes its path. Once the
// program holds the line open and has been quiet for a while (its start and its port opening are
// over; the commands a module answers on opening are answered), each round writes MIB MiB of
// printable lines (62 characters, CR LF) into the line as fast as the program takes it, and prints:
//   taken: seconds from the first byte written until the last write has returned and the line
//          holds no unread byte, so the program has read every byte;
//   done:  seconds from the first byte written until the end of the program's last busy moment
//          (a 10 ms step in which its threads used at least 2 ms of processor time), found once
//          it has been quiet for 1 s: its reading, parsing and drawing of the stream are over;
//   cpu:   processor seconds of all its threads from the first byte until done.
// Then it ends the program.

#include "PtyFeeder.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr qsizetype MiB = 1 << 20;
constexpr auto Step = 10ms;
constexpr auto BusyCpu = 2ms;
constexpr auto QuietEnd = 1s;
constexpr auto ReadyQuiet = 500ms;
constexpr auto Timeout = 30s;
// A large stream may take a slow reader far longer than the start.
constexpr auto TimeoutPerMiB = 10s;

// Processor time of all the program's threads (the scheduler's own counts, in nanoseconds).
std::chrono::nanoseconds processorTime(pid_t program)
{
    const std::string tasks = "/proc/" + std::to_string(program) + "/task";
    std::chrono::nanoseconds total{0};
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return total;
    while (const dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long ns = 0;
        if (stat >> ns)
            total += std::chrono::nanoseconds(ns);
    }
    closedir(dir);
    return total;
}

bool holdsOpen(pid_t program, const std::string &path)
{
    const std::string fds = "/proc/" + std::to_string(program) + "/fd";
    DIR *dir = opendir(fds.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent *entry = readdir(dir)) {
        char target[256] = {};
        const std::string link = fds + "/" + entry->d_name;
        if (readlink(link.c_str(), target, sizeof target - 1) > 0 && path == target)
            found = true;
    }
    closedir(dir);
    return found;
}

bool running(pid_t program)
{
    return waitpid(program, nullptr, WNOHANG) == 0;
}

// The end of the program's last busy step and its processor time then.
struct Activity
{
    Clock::time_point lastBusy;
    std::chrono::nanoseconds cpu{0};
};

// Steps until the program has used less than BusyCpu per step for `quiet` while `ready` holds;
// false when it ended or `limit` ran out.
template <typename Ready>
bool waitQuiet(pid_t program, Clock::duration quiet, Clock::duration limit, Ready ready,
               Activity *activity)
{
    const auto deadline = Clock::now() + limit;
    auto before = processorTime(program);
    *activity = {Clock::now(), before};
    while (Clock::now() < deadline && running(program)) {
        std::this_thread::sleep_for(Step);
        const auto now = processorTime(program);
        if (now - before >= BusyCpu || !ready())
            *activity = {Clock::now(), now};
        before = now;
        if (Clock::now() - activity->lastBusy >= quiet)
            return true;
    }
    return false;
}

pid_t start(char **arguments)
{
    const pid_t program = fork();
    if (program == 0) {
        freopen("/dev/null", "w", stdout);
        execvp(arguments[0], arguments);
        _exit(127);
    }
    return program;
}

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROUNDS MIB PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::max(1, std::atoi(argv[1]));
    const int mib = std::max(1, std::atoi(argv[2]));
    const auto streamTimeout = Timeout + mib * TimeoutPerMiB;
    PtyFeeder line;
    if (!line.isOpen()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return 1;
    }
    const std::string portPath = line.portPath().toStdString();
    std::vector<std::string> texts;
    for (int i = 3; i < argc; ++i)
        texts.push_back(argv[i] == std::string("{port}") ? portPath : argv[i]);
    std::vector<char *> arguments;
    for (std::string &text : texts)
        arguments.push_back(text.data());
    arguments.push_back(nullptr);

    const pid_t program = start(arguments.data());
    Activity activity;
    int status = 0;
    if (!waitQuiet(
            program, ReadyQuiet, Timeout, [&] { return holdsOpen(program, portPath); },
            &activity)) {
        std::fprintf(stderr, "%s did not open the line\n", argv[3]);
        status = 1;
    }
    for (int round = 1; round <= rounds && status == 0; ++round) {
        QByteArray last;
        const QByteArray stream = lineStream(mib * MiB, round, &last);
        const auto cpuStart = processorTime(program);
        const auto start = Clock::now();
        line.feed(stream);
        while (!line.fed() || line.unreadBytes() > 0) {
            if (Clock::now() - start > streamTimeout) {
                // The writer is stuck in a write nobody takes: end without waiting for it.
                std::fprintf(stderr, "%s did not take the stream\n", argv[3]);
                kill(program, SIGTERM);
                waitpid(program, nullptr, 0);
                std::_Exit(1);
            }
            std::this_thread::sleep_for(100us);
        }
        const auto taken = Clock::now();
        if (!waitQuiet(
                program, QuietEnd, streamTimeout, [] { return true; }, &activity)) {
            std::fprintf(stderr, "%s did not finish the stream\n", argv[3]);
            status = 1;
        }
        const auto done = std::max(activity.lastBusy, taken);
        std::printf("%.4f %.4f %.4f\n", seconds(taken - start), seconds(done - start),
                    seconds(activity.cpu - cpuStart));
        std::fflush(stdout);
    }
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    return status;
}
