#pragma once

#include "sim/Band.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>

namespace zq7sim {

enum class ModuleMode
{
    CD,
    TX,
    BI
};

QByteArray modeWord(ModuleMode mode);
std::optional<ModuleMode> modeFromWord(const QByteArray &word);

// The module's own settings, as the module commands read and set them.
struct ModuleState
{
    ModuleMode mode = ModuleMode::CD;
    std::uint8_t channel = 0;
    std::uint8_t ei = 0x01;
    std::uint8_t di = 0x00;
    std::uint8_t gi = 0x00;
    std::uint16_t ui = 0x0000;
};

// The answer to the next command with this code comes `delay` after it would have; with an
// error number the command is refused ("*ER=nn") instead and has no effect.
struct HeldAnswer
{
    QByteArray code;
    std::chrono::milliseconds delay{0};
    std::optional<int> error;
};

// What the module needs from its surroundings: the line back to the client, the radio side
// towards the boards and the measured level of a channel.
class ModuleHost
{
public:
    virtual ~ModuleHost() = default;
    // An answer for the line, to go out `delay` after now (0: at once).
    virtual void reply(const QByteArray &bytes, std::chrono::milliseconds delay) = 0;
    virtual void frameToBoards(const QByteArray &frame) = 0;
    // The level as the module reports it: v means -v dBm.
    virtual int levelValue(int channel) = 0;
};

// The module's command interpreter. It takes the received bytes one at a time, so that a
// data command's frame is read by count whatever bytes it holds.
class Module
{
public:
    Module(const Band &band, QByteArray checkCode, ModuleHost &host);

    void feed(char byte);

    const ModuleState &state() const { return state_; }
    void setState(const ModuleState &state) { state_ = state; }
    const Band &band() const { return band_; }
    // The next n complete commands are taken off the line without any effect or answer.
    void dropCommands(int n) { dropCount_ = n > 0 ? n : 0; }
    int pendingDrops() const { return dropCount_; }
    // The next command with this two-letter code ("RA") is taken off the line the same way.
    void dropNextCommand(const QByteArray &code) { dropCode_ = code; }
    void holdNextAnswer(const HeldAnswer &held) { held_ = held; }
    // Complete commands seen in command mode, the dropped ones included.
    int commandCount() const { return commandCount_; }

private:
    void feedLine(char byte);
    void feedFrame(char byte);
    void endLine();
    void startFrameIfDataCommand();
    void finishFrame();
    bool takeCommand(const QByteArray &code);
    // Carries out a taken command, its answers held back when a held answer waits for its code.
    template <typename CarryOut> void carryOut(const QByteArray &code, CarryOut &&run);
    void execute(const QByteArray &code, const QByteArray &param);
    void answer(const QByteArray &code, const QByteArray &value);
    void answerError(int code);
    void idCommand(const QByteArray &code, std::uint8_t &field, const QByteArray &param);
    void channelCommand(const QByteArray &param);
    void userIdCommand(const QByteArray &param);
    void modeCommand(const QByteArray &param);
    void allChannelCommand();

    Band band_;
    QByteArray checkCode_;
    ModuleHost &host_;
    ModuleState state_;
    QByteArray line_;
    bool lineOverflow_ = false;
    QByteArray frame_;
    QByteArray frameDigits_;
    int frameRemaining_ = -1;
    int dropCount_ = 0;
    QByteArray dropCode_;
    std::optional<HeldAnswer> held_;
    std::chrono::milliseconds replyDelay_{0};
    int commandCount_ = 0;
};

} // namespace zq7sim
