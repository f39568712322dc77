/*
 * Runs the simulation on one thread that sleeps in ppoll() and then moves whatever is due. Serial
 * bytes pass through the input queue to the module; its replies enter the output queue, directly
 * or by way of scheduled, and go from there to the pseudo-terminal. While it runs, the loop gives
 * up the mutex only to sleep, so calls from other threads act between rounds. The generation
 * counter tells waiters that something changed, and wakeFd cuts the sleep short.
 */
#include "sim/SimulatorEngine.h"

#include <algorithm>
#include <cerrno>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace zq7sim {

using std::chrono::milliseconds;

// An unknown band falls back to a default Band so that construction succeeds; start() then refuses
// it with a message.
Simulator::Engine::Engine(Options opts)
    : options(std::move(opts)), band(bandForMhz(options.bandMhz).value_or(Band{})),
      module(band, options.checkCode, *this), noise(options.seed), server(*this),
      faults(options.faults, options.seed), radio(options.radio, options.seed), input(options.baud),
      output(options.baud)
{
    noise.setBurstChannels(options.burstChannels);
    if (options.heldAnswer)
        module.holdNextAnswer(*options.heldAnswer);
}

Simulator::Engine::~Engine()
{
    stop();
}

bool Simulator::Engine::start(QString *error)
{
    QString message;
    if (!bandForMhz(options.bandMhz))
        message = QStringLiteral("unknown band %1").arg(options.bandMhz);
    else if (options.checkCode.size() != 4)
        message = QStringLiteral("the check code must have four hexadecimal digits");
    else if (pty.open(options.linkPath, &message) &&
             (!options.tcpPort || server.listen(*options.tcpPort, &message))) {
        wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        stopping = false;
        running = true;
        // Simulator::start() holds the mutex here, so run() waits at its first lock until the
        // start is complete.
        thread = std::thread([this] { run(); });
        return true;
    }
    pty.close();
    if (error)
        *error = message;
    return false;
}

void Simulator::Engine::stop()
{
    {
        std::lock_guard lock(mutex);
        if (!running)
            return;
        stopping = true;
        changed();
    }
    // Joined without the mutex, which the loop needs after ppoll() before it can see stopping. The
    // descriptors are closed only afterwards, when the loop no longer polls them.
    thread.join();
    std::lock_guard lock(mutex);
    running = false;
    pty.close();
    server.close();
    ::close(wakeFd);
    wakeFd = -1;
    ++generation;
    condition.notify_all();
}

// A simulator left running for hours (the demo) must not grow without end: the oldest entries go.
void Simulator::Engine::record(Direction direction, Clock::time_point time, const QByteArray &bytes)
{
    constexpr std::size_t maxEntries = 200000;
    if (log.size() >= maxEntries)
        log.pop_front();
    log.push_back({time, direction, bytes});
}

// For changes made from outside the loop: it notifies waiters and also wakes the thread. Code on
// the loop's own thread raises generation and notifies without the wake-up, as it is already
// awake.
void Simulator::Engine::changed()
{
    ++generation;
    condition.notify_all();
    const std::uint64_t one = 1;
    if (wakeFd >= 0 && write(wakeFd, &one, sizeof one) < 0) {
        // A full counter already means a pending wake-up.
    }
}

void Simulator::Engine::run()
{
    // Paced bytes are due every half millisecond; the default 50 us timer slack would show.
    prctl(PR_SET_TIMERSLACK, 1UL);
    std::unique_lock lock(mutex);
    while (!stopping) {
        std::vector<pollfd> fds = pollSet();
        const std::optional<std::chrono::nanoseconds> wait = timeout(Clock::now());
        timespec ts{};
        if (wait) {
            // Splits the wait for ppoll(): 1,500,000,000 ns becomes 1 s and 500,000,000 ns. With
            // nothing due, a null pointer is passed and the sleep has no time limit.
            ts.tv_sec = static_cast<time_t>(wait->count() / 1'000'000'000);
            ts.tv_nsec = static_cast<long>(wait->count() % 1'000'000'000);
        }
        lock.unlock();
        ppoll(fds.data(), fds.size(), wait ? &ts : nullptr, nullptr);
        lock.lock();
        service(fds);
    }
}

std::vector<pollfd> Simulator::Engine::pollSet() const
{
    // service() relies on this order: wakeFd at index 0 and the terminal at 1. POLLOUT is asked
    // for only while output is blocked, because a writable terminal would otherwise end every
    // sleep at once.
    std::vector<pollfd> fds{{wakeFd, POLLIN, 0},
                            {pty.masterFd(), short(POLLIN | (outputBlocked ? POLLOUT : 0)), 0}};
    if (server.listenFd() >= 0)
        fds.push_back({server.listenFd(), POLLIN, 0});
    if (server.clientFd() >= 0)
        fds.push_back({server.clientFd(), POLLIN, 0});
    return fds;
}

// Sleeps until the next paced byte, scheduled reply or automatic report is due; a paced line
// needs sub-millisecond wake-ups (a byte takes 0.52 ms at 19200 baud).
std::optional<std::chrono::nanoseconds> Simulator::Engine::timeout(Clock::time_point now) const
{
    std::optional<Clock::time_point> next = input.nextDue();
    auto consider = [&next](std::optional<Clock::time_point> t) {
        if (t && (!next || *t < *next))
            next = t;
    };
    // Blocked bytes are already due and would make the timeout zero over and over; POLLOUT ends
    // the sleep for them instead.
    if (!outputBlocked)
        consider(output.nextDue());
    if (!scheduled.empty())
        consider(scheduled.begin()->first);
    consider(nextAutoReport);
    if (!next)
        return std::nullopt;
    // Overdue work gives 0, since ppoll() rejects a negative time.
    return std::max(std::chrono::nanoseconds(0), *next - now);
}

void Simulator::Engine::service(const std::vector<pollfd> &fds)
{
    const Clock::time_point now = Clock::now();
    if (fds[0].revents & POLLIN)
        drainWake();
    if (fds[1].revents & POLLIN)
        readSerial(now);
    if (fds[1].revents & POLLOUT)
        outputBlocked = false;
    for (std::size_t i = 2; i < fds.size(); ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        // The mutex was free during the sleep, so a polled client may have been closed since.
        // Comparing with the current descriptors skips such stale entries.
        if (fds[i].fd == server.listenFd())
            server.acceptClient();
        else if (fds[i].fd == server.clientFd())
            server.readClient();
    }
    // Writing comes last, so replies made, released or reported in this round can leave in the
    // same round if they are due.
    feedDueInput(now);
    releaseScheduled(now);
    autoReport(now);
    writeDueOutput(now);
}

void Simulator::Engine::drainWake()
{
    std::uint64_t count = 0;
    // A read resets the eventfd counter to zero, so the next one fails with EAGAIN and ends the
    // loop.
    while (read(wakeFd, &count, sizeof count) > 0) {
    }
}

void Simulator::Engine::readSerial(Clock::time_point now)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pty.masterFd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        const QByteArray bytes(buffer, static_cast<int>(n));
        // Logged on arrival, although on a paced line the module gets the bytes only later, in
        // feedDueInput().
        record(Direction::ModuleIn, now, bytes);
        input.push(bytes, now);
        ++generation;
        condition.notify_all();
    }
}

// Answers are timed from the moment their last command byte came off the line, not from when
// this thread got round to it, so wake-up latency does not add to the paced line's timing.
void Simulator::Engine::feedDueInput(Clock::time_point now)
{
    bool fed = false;
    while (std::optional<Clock::time_point> due = input.nextDue()) {
        if (*due > now)
            break;
        // If a byte was due at 10.0 ms and the thread runs at 10.3, a reply with a 5 ms delay is
        // scheduled for 15.0, not 15.3.
        replyTime = *due;
        for (char byte : input.takeDue(*due))
            module.feed(byte);
        fed = true;
    }
    // Without the reset, bytes injected later would be queued with an old time.
    replyTime.reset();
    if (fed) {
        ++generation;
        condition.notify_all();
    }
}

void Simulator::Engine::releaseScheduled(Clock::time_point now)
{
    while (!scheduled.empty() && scheduled.begin()->first <= now) {
        output.push(scheduled.begin()->second, now);
        scheduled.erase(scheduled.begin());
    }
}

void Simulator::Engine::autoReport(Clock::time_point now)
{
    const milliseconds interval = boards.input.autoReportInterval;
    if (interval <= milliseconds(0)) {
        nextAutoReport.reset();
        return;
    }
    // Turning reports on starts the first interval; nothing is sent until it has passed.
    if (!nextAutoReport) {
        nextAutoReport = now + interval;
        return;
    }
    if (*nextAutoReport > now)
        return;
    output.push(boards.contactReport(), now);
    // Counting from the due time keeps the rhythm free of drift. If the thread is far behind,
    // missed reports are not all made up: due at 1000 with an interval of 100 and run at 1350, the
    // next is due at 1350, not 1100.
    nextAutoReport = std::max(*nextAutoReport + interval, now);
}

void Simulator::Engine::writeDueOutput(Clock::time_point now)
{
    if (outputBlocked)
        return;
    const QByteArray due = output.takeDue(now);
    if (due.isEmpty())
        return;
    qsizetype written = 0;
    while (written < due.size()) {
        const ssize_t n = write(pty.masterFd(), due.constData() + written, due.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    if (written > 0) {
        // Only the bytes the terminal took are logged; the rest is logged when a later round
        // writes it.
        record(Direction::ModuleOut, now, due.left(written));
        ++generation;
        condition.notify_all();
    }
    if (written < due.size()) {
        // The client is not reading: hold the rest until the line takes bytes again.
        output.putBack(due.mid(written), now);
        // service() clears this when the terminal reports POLLOUT.
        outputBlocked = true;
    }
}

// Applies the line faults first, then adds their lateness to the module's own delay. An answer
// without delay goes straight to the output queue; a late one waits in scheduled, unless the
// faults left nothing of it.
void Simulator::Engine::reply(const QByteArray &bytes, milliseconds delay)
{
    const QByteArray answer = faults.apply(bytes);
    const milliseconds late = delay + faults.lateness();
    if (late <= milliseconds(0))
        send(answer);
    else if (!answer.isEmpty())
        scheduled.emplace(replyTime.value_or(Clock::now()) + late, answer);
}

void Simulator::Engine::send(const QByteArray &bytes)
{
    output.push(bytes, replyTime.value_or(Clock::now()));
}

void Simulator::Engine::frameToBoards(const QByteArray &frame)
{
    const Clock::time_point now = replyTime.value_or(Clock::now());
    const std::optional<QByteArray> report = boards.takeFrame(frame, now);
    if (!report)
        return;
    // The radio draws only for frames that produce a report, so other frames do not shift the
    // seeded sequence. A lost answer is simply not scheduled.
    if (const std::optional<std::chrono::microseconds> delay = radio.answerDelay())
        scheduled.emplace(now + *delay, *report);
}

int Simulator::Engine::levelValue(int channel)
{
    // Levels are passed on as positive numbers: -87 dBm is returned as 87 and recorded as -87.
    // Readings above 0 dBm become 0, and those below -255 become 255.
    const int value = std::clamp(-noise.read(channel), 0, 255);
    levelsGiven[channel].insert(-value);
    return value;
}

void Simulator::Engine::serverTraffic(bool incoming, const QByteArray &bytes)
{
    record(incoming ? Direction::ServerIn : Direction::ServerOut, Clock::now(), bytes);
    ++generation;
    condition.notify_all();
}

void Simulator::Engine::controlLineSwitched(bool on)
{
    // Sends no notice of its own: serverTraffic() has already raised generation for the packet's
    // bytes, and waiters cannot look until the loop releases the mutex.
    lineStates.push_back({Clock::now(), on});
}

void Simulator::Engine::serverConnectionChanged()
{
    ++generation;
    condition.notify_all();
}

// Rebuilt from the log on each call, so bytes whose entries record() has dropped at its limit are
// absent.
QByteArray Simulator::Engine::joined(Direction direction) const
{
    QByteArray all;
    for (const LogEntry &entry : log) {
        if (entry.direction == direction)
            all += entry.bytes;
    }
    return all;
}

} // namespace zq7sim
