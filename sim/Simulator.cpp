/*
 * Gives other threads access to the engine by taking its mutex around each use of state that the
 * engine's thread also touches. Getters return copies, which stay valid after the lock is gone.
 * Setters that the sleeping thread must notice end with changed(), which wakes it and also the
 * callers blocked in waitUntil(). Starting and stopping are serialized by a second lock,
 * lifecycle, which is taken before the mutex.
 */
#include "sim/Simulator.h"

#include "sim/SimulatorEngine.h"

namespace zq7sim {

using std::chrono::milliseconds;

Simulator::Simulator(Options options) : engine_(std::make_unique<Engine>(std::move(options))) {}

Simulator::~Simulator() = default;

bool Simulator::start(QString *error)
{
    // lifecycle comes first and is held throughout, so a start cannot slip into a stop() that has
    // released the mutex to join the thread.
    std::lock_guard guard(engine_->lifecycle);
    std::lock_guard lock(engine_->mutex);
    // Starting a running simulator succeeds without changing anything.
    if (engine_->running)
        return true;
    return engine_->start(error);
}

void Simulator::stop()
{
    // Only lifecycle is taken here: the engine's stop() locks the mutex itself and must release it
    // while the thread finishes.
    std::lock_guard guard(engine_->lifecycle);
    engine_->stop();
}

bool Simulator::isRunning() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->running;
}

QString Simulator::linkPath() const
{
    // Needs no lock because the options are set at construction and this path is not changed
    // afterwards.
    return engine_->options.linkPath;
}

QString Simulator::ttyPath() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->pty.slavePath();
}

std::optional<int> Simulator::tcpPort() const
{
    std::lock_guard lock(engine_->mutex);
    // The server keeps its last port number after closing, so the listening descriptor decides
    // whether there is a port to report.
    if (engine_->server.listenFd() < 0)
        return std::nullopt;
    return engine_->server.port();
}

Clock::time_point Simulator::startTime() const
{
    return engine_->startTime;
}

Band Simulator::band() const
{
    return engine_->band;
}

ModuleState Simulator::moduleState() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->module.state();
}

void Simulator::setModuleState(const ModuleState &state)
{
    std::lock_guard lock(engine_->mutex);
    engine_->module.setState(state);
    engine_->changed();
}

void Simulator::setLevel(int channel, int dBm)
{
    std::lock_guard lock(engine_->mutex);
    // No wake-up is needed: a level matters only when the module next reads the channel.
    engine_->noise.setOverride(channel, dBm);
}

void Simulator::setLevels(int channel, const std::vector<int> &dBm)
{
    std::lock_guard lock(engine_->mutex);
    engine_->noise.setOverrideSequence(channel, std::deque<int>(dBm.begin(), dBm.end()));
}

void Simulator::clearLevel(int channel)
{
    std::lock_guard lock(engine_->mutex);
    engine_->noise.clearOverride(channel);
}

void Simulator::clearLevels()
{
    std::lock_guard lock(engine_->mutex);
    engine_->noise.clearOverrides();
}

InputBoard Simulator::inputBoard() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->boards.input;
}

void Simulator::setInputBoard(const InputBoard &board)
{
    std::lock_guard lock(engine_->mutex);
    engine_->boards.input = board;
    // The thread may be asleep with no deadline; waking it lets a new automatic report interval
    // take effect.
    engine_->changed();
}

OutputBoard Simulator::outputBoard() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->boards.output;
}

void Simulator::setOutputBoardId(std::uint16_t id, bool idSettingMode)
{
    std::lock_guard lock(engine_->mutex);
    // Changes these two fields only, so the frames already recorded by the board are kept.
    engine_->boards.output.id = id;
    engine_->boards.output.idSettingMode = idSettingMode;
    engine_->changed();
}

RadioPath Simulator::radioPath() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->radio.path();
}

void Simulator::setRadioPath(const RadioPath &path)
{
    std::lock_guard lock(engine_->mutex);
    engine_->radio.setPath(path);
    engine_->changed();
}

void Simulator::setFaults(const LineFaults &faults)
{
    std::lock_guard lock(engine_->mutex);
    engine_->faults.setFaults(faults);
}

void Simulator::inject(const QByteArray &bytes)
{
    std::lock_guard lock(engine_->mutex);
    // Goes straight to the output queue, past the line faults that reply() applies. The changed()
    // after it makes the thread work out its sleep again, now with these bytes in the queue.
    engine_->send(bytes);
    engine_->changed();
}

void Simulator::dropCommands(int n)
{
    std::lock_guard lock(engine_->mutex);
    engine_->module.dropCommands(n);
}

void Simulator::dropNextCommand(const QByteArray &code)
{
    std::lock_guard lock(engine_->mutex);
    engine_->module.dropNextCommand(code);
}

void Simulator::holdNextAnswer(const HeldAnswer &held)
{
    std::lock_guard lock(engine_->mutex);
    engine_->module.holdNextAnswer(held);
}

std::map<int, std::set<int>> Simulator::levelsGiven() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->levelsGiven;
}

int Simulator::commandCount() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->module.commandCount();
}

void Simulator::setGreeting(const QByteArray &bytes)
{
    std::lock_guard lock(engine_->mutex);
    engine_->server.setGreeting(bytes);
}

std::vector<LineState> Simulator::lineStates() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->lineStates;
}

bool Simulator::tcpClientConnected() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->server.hasClient();
}

void Simulator::closeTcpClient()
{
    std::lock_guard lock(engine_->mutex);
    engine_->server.closeClient();
    engine_->changed();
}

std::vector<LogEntry> Simulator::log() const
{
    std::lock_guard lock(engine_->mutex);
    return {engine_->log.begin(), engine_->log.end()};
}

QByteArray Simulator::received() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->joined(Direction::ModuleIn);
}

QByteArray Simulator::sent() const
{
    std::lock_guard lock(engine_->mutex);
    return engine_->joined(Direction::ModuleOut);
}

void Simulator::clearLog()
{
    std::lock_guard lock(engine_->mutex);
    engine_->log.clear();
    engine_->lineStates.clear();
    // The output board's records go with the log, while levelsGiven and the level overrides stay.
    engine_->boards.output.records.clear();
}

// Tests the condition, then sleeps until generation moves on from the value noted before that
// test. If it was 7 and a change during the test made it 8, the wait returns at once, so the
// change is not missed.
bool Simulator::waitUntil(const std::function<bool()> &condition, milliseconds timeout) const
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        std::uint64_t seen = 0;
        {
            std::lock_guard lock(engine_->mutex);
            seen = engine_->generation;
        }
        // Called without the mutex because the condition may use this object's functions, which
        // lock it themselves.
        if (condition())
            return true;
        std::unique_lock lock(engine_->mutex);
        if (!engine_->condition.wait_until(lock, deadline,
                                           [&] { return engine_->generation != seen; })) {
            lock.unlock();
            // One last test at the deadline, since the condition may also depend on things that do
            // not raise generation.
            return condition();
        }
    }
}

bool Simulator::waitForSent(const QByteArray &bytes, milliseconds timeout) const
{
    // sent() joins the logged pieces, so a match may span several writes. Bytes sent before the
    // call count as well, unless clearLog() removed them.
    return waitUntil([&] { return sent().contains(bytes); }, timeout);
}

bool Simulator::waitForReceived(const QByteArray &bytes, milliseconds timeout) const
{
    return waitUntil([&] { return received().contains(bytes); }, timeout);
}

} // namespace zq7sim
