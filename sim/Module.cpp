/*
 * Interprets the received byte stream and answers through the host. feed() sends each byte either
 * to the line being collected or, while frameRemaining_ is not negative, to a data frame read by
 * count. In command mode both paths end in takeCommand(), which counts the command and may drop
 * it, and then in carryOut(), which applies a waiting held answer. The handlers change state_ and
 * answer through answer(), which reads the delay that carryOut() has set.
 */
#include "sim/Module.h"

#include <QList>

#include <cctype>
#include <optional>
#include <utility>

namespace zq7sim {

namespace {

// Longer lines than any command can be are garbage; they are answered once as an error.
constexpr int maxLineLength = 64;

constexpr int errorUnknownCommand = 0x01;
constexpr int errorBadParameter = 0x02;
constexpr int errorCheckCode = 0x03;

const QByteArray lineEnd("\r\n");

std::optional<int> parseHex(const QByteArray &text, int digits)
{
    if (text.size() != digits)
        return std::nullopt;
    // toInt() alone would also take a sign, so "+5" would pass as two digits.
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return text.toInt(nullptr, 16);
}

QByteArray hex(int value, int digits)
{
    // The padding never shortens: a value that needs more digits comes out longer than asked.
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

bool isReturnToCommandMode(const QByteArray &line)
{
    return line == "@MD CD" || line == "@MDCD";
}

} // namespace

QByteArray modeWord(ModuleMode mode)
{
    switch (mode) {
    case ModuleMode::TX:
        return "TX";
    case ModuleMode::BI:
        return "BI";
    case ModuleMode::CD:
        break;
    }
    return "CD";
}

std::optional<ModuleMode> modeFromWord(const QByteArray &word)
{
    // Searching through modeWord() keeps the two directions in agreement. The match is exact, so
    // lower case finds nothing.
    for (ModuleMode mode : {ModuleMode::CD, ModuleMode::TX, ModuleMode::BI}) {
        if (modeWord(mode) == word)
            return mode;
    }
    return std::nullopt;
}

Module::Module(const Band &band, QByteArray checkCode, ModuleHost &host)
    : band_(band), checkCode_(std::move(checkCode)), host_(host)
{
    // The module starts on the lowest channel of its band, since the default of 0 need not lie in
    // it.
    state_.channel = static_cast<std::uint8_t>(band.minCh);
}

void Module::feed(char byte)
{
    if (frameRemaining_ >= 0)
        feedFrame(byte);
    else
        feedLine(byte);
}

void Module::feedLine(char byte)
{
    if (byte == '\n') {
        endLine();
        return;
    }
    // The first 64 bytes stay and the rest are discarded up to the line feed, so endLine() still
    // has a code to count or drop by.
    if (line_.size() >= maxLineLength) {
        lineOverflow_ = true;
        return;
    }
    line_.append(byte);
    if (state_.mode == ModuleMode::CD)
        startFrameIfDataCommand();
}

// A data command switches to counting as soon as its length digits are in: its frame may
// hold CR, LF or '@' and must not be split into lines.
void Module::startFrameIfDataCommand()
{
    QByteArray digits;
    // This runs after every byte, so the sizes match just as the last digit arrives: "@DT05" or
    // "@DT 05". On the way to the second form, "@DT 0" also has five bytes, but its " 0" fails the
    // digit check and the line goes on.
    if (line_.size() == 5 && line_.startsWith("@DT"))
        digits = line_.mid(3);
    else if (line_.size() == 6 && line_.startsWith("@DT "))
        digits = line_.mid(4);
    if (digits.size() != 2 || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isdigit(static_cast<unsigned char>(digits[1])))
        return;
    line_.clear();
    frameDigits_ = digits;
    frame_.clear();
    frameRemaining_ = digits.toInt();
    // Length "00" has no byte to wait for, and feedFrame() finishes only when its count comes down
    // to 0.
    if (frameRemaining_ == 0)
        finishFrame();
}

void Module::feedFrame(char byte)
{
    frame_.append(byte);
    if (--frameRemaining_ == 0)
        finishFrame();
}

void Module::finishFrame()
{
    // Reset before the early return, so that after a dropped data command the next byte is read as
    // part of a line again.
    frameRemaining_ = -1;
    if (!takeCommand("DT"))
        return;
    // The answer goes out before the frame is passed on. A held error replaces the whole step, so
    // then the boards get no frame.
    carryOut("DT", [this] {
        answer("DT", frameDigits_);
        if (!frame_.isEmpty())
            host_.frameToBoards(frame_);
    });
}

void Module::endLine()
{
    // Both the line and its overflow mark are cleared before any return, so nothing carries over
    // into the next line.
    QByteArray line = std::exchange(line_, {});
    if (line.endsWith('\r'))
        line.chop(1);
    const bool overflow = std::exchange(lineOverflow_, false);
    // This also swallows a CR LF sent after a data frame, which has already ended by its count.
    if (line.isEmpty() && !overflow)
        return;
    if (state_.mode != ModuleMode::CD) {
        // In the data modes everything is passed through; only the way back is listened for.
        if (!overflow && isReturnToCommandMode(line)) {
            // The way back does not pass through takeCommand() or carryOut(), so it is neither
            // counted, dropped nor held back.
            state_.mode = ModuleMode::CD;
            answer("MD", "CD");
        }
        return;
    }
    // The code is taken before the line is checked, so a malformed line also counts as a command
    // and can be dropped. For a line too short, mid() gives what there is, possibly nothing.
    const QByteArray code = line.mid(1, 2);
    if (!takeCommand(code))
        return;
    carryOut(code, [&] {
        if (overflow || line.size() < 3 || line[0] != '@') {
            answerError(errorUnknownCommand);
            return;
        }
        QByteArray param = line.mid(3);
        if (param.startsWith(' '))
            param.remove(0, 1);
        execute(code, param);
    });
}

// The delay is passed to answer() through replyDelay_, so run must send its answers before it
// returns; each of them gets the same delay. A command with another code leaves the held answer
// waiting.
template <typename CarryOut> void Module::carryOut(const QByteArray &code, CarryOut &&run)
{
    if (!held_ || held_->code != code) {
        run();
        return;
    }
    // Removed before the command runs, so a held answer serves once.
    const HeldAnswer held = *std::exchange(held_, std::nullopt);
    replyDelay_ = held.delay;
    if (held.error)
        answerError(*held.error);
    else
        run();
    replyDelay_ = std::chrono::milliseconds(0);
}

// Counts a complete command and tells whether it is to be carried out.
bool Module::takeCommand(const QByteArray &code)
{
    ++commandCount_;
    // The count goes first: a command dropped by it leaves dropCode_ set even when the codes
    // match. A dropped command does not reach carryOut(), so a held answer keeps waiting too.
    if (dropCount_ > 0) {
        --dropCount_;
        return false;
    }
    if (!dropCode_.isEmpty() && code == dropCode_) {
        dropCode_.clear();
        return false;
    }
    return true;
}

void Module::execute(const QByteArray &code, const QByteArray &param)
{
    // A known code with a parameter its branch does not accept falls through to the unknown
    // command error, as "RA" with any parameter does. SG checks and echoes its value without
    // storing it.
    if (code == "CH")
        channelCommand(param);
    else if (code == "EI")
        idCommand(code, state_.ei, param);
    else if (code == "DI")
        idCommand(code, state_.di, param);
    else if (code == "GI")
        idCommand(code, state_.gi, param);
    else if (code == "UI")
        userIdCommand(param);
    else if (code == "MD")
        modeCommand(param);
    else if ((code == "RA" || code == "RS") && param.isEmpty())
        answer(code, hex(host_.levelValue(state_.channel), 2));
    else if (code == "RM" && (param == "CD" || param == "TX"))
        answer(code, param);
    else if (code == "SG" && parseHex(param, 2))
        answer(code, param.toUpper());
    else if (code == "CA" && param.isEmpty())
        allChannelCommand();
    else
        answerError(errorUnknownCommand);
}

void Module::answer(const QByteArray &code, const QByteArray &value)
{
    host_.reply('*' + code + '=' + value + lineEnd, replyDelay_);
}

void Module::answerError(int code)
{
    answer("ER", hex(code, 2));
}

void Module::idCommand(const QByteArray &code, std::uint8_t &field, const QByteArray &param)
{
    // An empty parameter only reads the field. "@EI 0a" stores 0x0A and answers "*EI=0A"; a bad
    // value leaves the field as it was.
    if (!param.isEmpty()) {
        const std::optional<int> value = parseHex(param, 2);
        if (!value) {
            answerError(errorBadParameter);
            return;
        }
        field = static_cast<std::uint8_t>(*value);
    }
    answer(code, hex(field, 2));
}

void Module::channelCommand(const QByteArray &param)
{
    if (!param.isEmpty()) {
        const std::optional<int> value = parseHex(param, 2);
        // A channel outside the band is refused like bad hex, and the current channel stays.
        if (!value || !band_.contains(*value)) {
            answerError(errorBadParameter);
            return;
        }
        state_.channel = static_cast<std::uint8_t>(*value);
    }
    answer("CH", hex(state_.channel, 2));
}

// The user ID is set as "<id>,<check code>"; the module takes it only with the right code.
void Module::userIdCommand(const QByteArray &param)
{
    if (!param.isEmpty()) {
        const QList<QByteArray> parts = param.split(',');
        // An id is parsed only when there are exactly two parts, so past the next check parts[1]
        // exists.
        const std::optional<int> id = parts.size() == 2 ? parseHex(parts[0], 4) : std::nullopt;
        if (!id) {
            answerError(errorBadParameter);
            return;
        }
        // Both sides are put in upper case, so the case of the letters does not matter.
        if (parts[1].toUpper() != checkCode_.toUpper()) {
            answerError(errorCheckCode);
            return;
        }
        state_.ui = static_cast<std::uint16_t>(*id);
    }
    answer("UI", hex(state_.ui, 4));
}

void Module::modeCommand(const QByteArray &param)
{
    if (param.isEmpty()) {
        answer("MD", modeWord(state_.mode));
        return;
    }
    const std::optional<ModuleMode> mode = modeFromWord(param);
    if (!mode) {
        answerError(errorBadParameter);
        return;
    }
    // The answer still goes out in command mode; the switch follows it.
    answer("MD", param);
    state_.mode = *mode;
}

void Module::allChannelCommand()
{
    // Two replies answer this one command: the confirmation, then the levels from the lowest to
    // the highest channel.
    answer("CA", "00");
    QByteArray levels;
    for (int channel = band_.minCh; channel <= band_.maxCh; ++channel)
        levels += hex(host_.levelValue(channel), 2);
    // The length counts hex characters, not channels: ten channels with two-digit levels give 20,
    // sent as "14".
    host_.reply("*DR=" + hex(static_cast<int>(levels.size()), 2) + levels + lineEnd, replyDelay_);
}

} // namespace zq7sim
