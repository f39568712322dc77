#pragma once

#include "sim/Boards.h"
#include "sim/LineFaults.h"
#include "sim/Module.h"
#include "sim/RadioPath.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zq7sim {

struct Options
{
    QString linkPath;              // the symlink clients open
    int bandMhz = 434;             // 429, 434, 1216 or 1252
    int baud = 0;                  // pace both directions at this speed; 0 = as fast as possible
    std::uint32_t seed = 1;        // the noise model's seed
    std::set<int> burstChannels;   // channels with regular bursts in the noise model
    QByteArray checkCode = "A5C3"; // the user-ID check code the module requires for "@UI"
    std::optional<int> tcpPort;    // serial server on 127.0.0.1; 0 takes any free port
    RadioPath radio; // from a poll (its "*DT=" answer) to the input board's report, and its losses
    LineFaults faults;                    // a bad line spoiling answers (none by default)
    std::optional<HeldAnswer> heldAnswer; // the first answer of its code comes late
};

enum class Direction
{
    ModuleIn,  // bytes the module received on the serial line
    ModuleOut, // bytes the module sent on the serial line
    ServerIn,  // bytes the serial server received on its TCP connection
    ServerOut, // bytes the serial server sent on its TCP connection
};

struct LogEntry
{
    Clock::time_point time;
    Direction direction;
    QByteArray bytes;
};

// A control packet the serial server took: the module's control line switched on or off.
struct LineState
{
    Clock::time_point time;
    bool on;
};

// The ZQ-7 module, its two boards and the LAN kits' serial server, run on a thread of their
// own so that a test may drive a serial port against it from the GUI thread. Every public
// function may be called from any thread.
class Simulator
{
public:
    explicit Simulator(Options options);
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    // Creates the pseudo-terminal and its link (and the TCP listener) and starts answering.
    // When it returns true the link may be opened.
    bool start(QString *error = nullptr);
    // Stops answering, removes the link and closes the listener. Also done by the destructor.
    void stop();
    bool isRunning() const;

    QString linkPath() const;
    QString ttyPath() const;
    std::optional<int> tcpPort() const; // the port actually listened on
    Clock::time_point startTime() const;
    Band band() const;

    ModuleState moduleState() const;
    void setModuleState(const ModuleState &state);

    // Level of one channel in dBm, fixed until cleared; without it the noise model decides.
    void setLevel(int channel, int dBm);
    // The channel's next readings one after the other, the last one then fixed until cleared.
    void setLevels(int channel, const std::vector<int> &dBm);
    void clearLevel(int channel);
    void clearLevels();

    InputBoard inputBoard() const;
    void setInputBoard(const InputBoard &board);
    OutputBoard outputBoard() const; // with every frame it took
    void setOutputBoardId(std::uint16_t id, bool idSettingMode = false);
    // The input board's answers to polls from now on: their chance, delay and jitter.
    RadioPath radioPath() const;
    void setRadioPath(const RadioPath &path);

    // From now on the line spoils the module's answers this way (injected bytes are left alone).
    void setFaults(const LineFaults &faults);
    // Sends bytes to the client as if the module had sent them (paced like every reply).
    void inject(const QByteArray &bytes);
    // The next n commands are taken off the line without effect or answer.
    void dropCommands(int n);
    // The next command with this two-letter code ("RA") is taken off the line the same way.
    void dropNextCommand(const QByteArray &code);
    // The answer to the next command with this code ("RA") comes late, or as an error answer.
    void holdNextAnswer(const HeldAnswer &held);
    int commandCount() const;
    // Every level (dBm) the module has answered for each channel, by "@RA", "@RS" or "@CA".
    std::map<int, std::set<int>> levelsGiven() const;

    // Up to ten bytes the serial server sends to each new connection.
    void setGreeting(const QByteArray &bytes);
    std::vector<LineState> lineStates() const;
    bool tcpClientConnected() const;
    // The serial server closes the client's connection (it keeps listening).
    void closeTcpClient();

    std::vector<LogEntry> log() const;
    QByteArray received() const; // all bytes of the module's serial input, in order
    QByteArray sent() const;     // all bytes of the module's serial output, in order
    void clearLog();

    // Waits until the condition holds, re-testing it after every change inside the simulator.
    // The condition may call this object's functions. False after the timeout.
    bool waitUntil(const std::function<bool()> &condition,
                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForSent(const QByteArray &bytes,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForReceived(const QByteArray &bytes,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace zq7sim
