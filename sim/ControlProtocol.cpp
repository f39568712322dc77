/*
 * Runs one text command against the Simulator and returns the reply. execute() splits the line
 * into words, and run() finds the handler for the first word in a table. Handlers read their
 * arguments through small checking helpers that throw BadCommand, which execute() turns into an
 * "error" line, so a handler spells out little more than the good path. A successful reply ends
 * with a line that starts with "ok", after any data lines. escape() and unescape() carry arbitrary
 * bytes as printable text, which the splitting at spaces makes necessary.
 */
#include "sim/ControlProtocol.h"

#include "sim/FaultText.h"
#include "sim/Simulator.h"

#include <QList>

#include <functional>
#include <map>
#include <optional>

namespace zq7sim {

namespace {

using Args = QList<QByteArray>;
using std::chrono::milliseconds;

// Thrown by the helpers and handlers and caught in execute(). It does not derive from
// std::exception, so a handler for that type would not catch it.
struct BadCommand
{
    QByteArray reason;
};

int number(const QByteArray &text, int base, int min, int max)
{
    // The whole word must be a number in the given base, and both limits are allowed: "1F" in base
    // 16 gives 31, while "1G" is refused.
    bool ok = false;
    const int value = text.toInt(&ok, base);
    if (!ok || value < min || value > max)
        throw BadCommand{"bad number " + text};
    return value;
}

const QByteArray &arg(const Args &args, int index)
{
    // Index 0 is the command word, so arguments count from 1. The result refers into `args` and is
    // valid only as long as that list.
    if (index >= args.size())
        throw BadCommand{"missing argument"};
    return args[index];
}

QByteArray text(const Args &args, int from)
{
    // Joins the remaining words with single spaces before decoding. execute() has already
    // collapsed runs of white space, so two spaces in a row, or one at either end, must be written
    // as \s. No words at all give an empty byte string, not an error.
    QByteArray joined;
    for (int i = from; i < args.size(); ++i)
        joined += (i > from ? " " : "") + args[i];
    QByteArray bytes;
    if (!unescape(joined, bytes))
        throw BadCommand{"bad escape in " + joined};
    return bytes;
}

QByteArray hexBytes(const Args &args, int from)
{
    // Word breaks carry no meaning: "0 1A B" is joined to "01AB" and gives the two bytes 01 and
    // AB.
    QByteArray joined;
    for (int i = from; i < args.size(); ++i)
        joined += args[i];
    // Checked here because fromHex() skips characters that are not hexadecimal digits instead of
    // reporting them.
    for (char c : joined) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw BadCommand{"bad hexadecimal bytes"};
    }
    if (joined.size() % 2 != 0)
        throw BadCommand{"odd number of hexadecimal digits"};
    return QByteArray::fromHex(joined);
}

QByteArray hex(int value, int digits)
{
    // Pads with zeros but does not cut: 5 with two digits gives "05", and a wider value keeps all
    // its digits.
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

QByteArray micros(const Simulator &sim, Clock::time_point t)
{
    // Whole microseconds since the simulator's start, so the times in the log, output and line
    // listings can be compared with each other.
    return QByteArray::number(static_cast<qint64>(
        std::chrono::duration_cast<std::chrono::microseconds>(t - sim.startTime()).count()));
}

QByteArray directionName(Direction direction)
{
    // The names take the side of the simulated module and server: "rx" is what the module
    // received, the direction that wait-rx waits for.
    switch (direction) {
    case Direction::ModuleIn:
        return "rx";
    case Direction::ModuleOut:
        return "tx";
    case Direction::ServerIn:
        return "tcp-rx";
    case Direction::ServerOut:
        return "tcp-tx";
    }
    return {};
}

ModuleMode modeNamed(const QByteArray &word)
{
    // Upper-cased before the lookup, so the mode may be typed in either case.
    if (const std::optional<ModuleMode> mode = modeFromWord(word.toUpper()))
        return *mode;
    throw BadCommand{"bad mode " + word};
}

QByteArray describeState(const ModuleState &s)
{
    // The numbers are hexadecimal, as setField() reads them. Channel 46 shows as ch=2E here,
    // whereas level() takes the same channel as decimal 46.
    return "ok mode=" + modeWord(s.mode) + " ch=" + hex(s.channel, 2) + " ei=" + hex(s.ei, 2) +
           " di=" + hex(s.di, 2) + " gi=" + hex(s.gi, 2) + " ui=" + hex(s.ui, 4) + '\n';
}

QByteArray setField(Simulator &sim, const Args &args)
{
    // Works on a copy: a bad value or unknown field throws before setModuleState(), and the module
    // keeps its old state.
    ModuleState s = sim.moduleState();
    const QByteArray field = arg(args, 1).toLower();
    const QByteArray &value = arg(args, 2);
    if (field == "mode")
        s.mode = modeNamed(value);
    else if (field == "ch")
        s.channel =
            static_cast<std::uint8_t>(number(value, 16, sim.band().minCh, sim.band().maxCh));
    else if (field == "ei")
        s.ei = static_cast<std::uint8_t>(number(value, 16, 0, 0xFF));
    else if (field == "di")
        s.di = static_cast<std::uint8_t>(number(value, 16, 0, 0xFF));
    else if (field == "gi")
        s.gi = static_cast<std::uint8_t>(number(value, 16, 0, 0xFF));
    else if (field == "ui")
        s.ui = static_cast<std::uint16_t>(number(value, 16, 0, 0xFFFF));
    else
        throw BadCommand{"unknown field " + field};
    sim.setModuleState(s);
    return describeState(s);
}

QByteArray level(Simulator &sim, const Args &args)
{
    const QByteArray &which = arg(args, 1);
    const QByteArray &value = arg(args, 2);
    const Band band = sim.band();
    // "all" covers the whole band, for example channels 7 to 46 at 429 MHz; a single channel makes
    // the loop run once.
    const int first = which == "all" ? band.minCh : number(which, 10, band.minCh, band.maxCh);
    const int last = which == "all" ? band.maxCh : first;
    for (int channel = first; channel <= last; ++channel) {
        // A bad level throws in the first pass, before setLevel() is called, so no channel is
        // changed.
        if (value == "auto")
            sim.clearLevel(channel);
        else
            sim.setLevel(channel, number(value, 10, -255, 0));
    }
    return "ok\n";
}

QByteArray idMode(Simulator &sim, const Args &args)
{
    // Index 2 is read first: once it is known to exist, so does index 1, and the later plain
    // accesses stay within the list.
    const bool on = arg(args, 2) == "on";
    if (!on && args[2] != "off")
        throw BadCommand{"id-mode takes on or off"};
    if (arg(args, 1) == "input") {
        InputBoard board = sim.inputBoard();
        board.idSettingMode = on;
        sim.setInputBoard(board);
    } else if (args[1] == "output") {
        // ID and mode are set in one call, so the present ID is handed back unchanged.
        sim.setOutputBoardId(sim.outputBoard().id, on);
    } else {
        throw BadCommand{"id-mode takes input or output"};
    }
    return "ok\n";
}

QByteArray changeInputBoard(Simulator &sim, const std::function<void(InputBoard &)> &change)
{
    // Reads the board, changes the copy and writes it back, so fields that `change` does not touch
    // keep their values. Callers parse their number beforehand, and a bad one throws before the
    // board is read.
    InputBoard board = sim.inputBoard();
    change(board);
    sim.setInputBoard(board);
    return "ok\n";
}

QByteArray boards(const Simulator &sim)
{
    const InputBoard in = sim.inputBoard();
    const OutputBoard out = sim.outputBoard();
    return "ok input-id=" + hex(in.id, 4) + " contacts=" + hex(in.contacts, 2) +
           " input-id-mode=" + (in.idSettingMode ? "on" : "off") + " output-id=" + hex(out.id, 4) +
           " output-id-mode=" + (out.idSettingMode ? "on" : "off") + '\n';
}

QByteArray logLines(const Simulator &sim)
{
    // Two bytes 41 54 received 1.5 ms after the start give "rx 1500 4154". The closing "ok" line
    // tells the reader that the list is complete, even when it is empty.
    QByteArray lines;
    for (const LogEntry &entry : sim.log())
        lines += directionName(entry.direction) + ' ' + micros(sim, entry.time) + ' ' +
                 entry.bytes.toHex().toUpper() + '\n';
    return lines + "ok\n";
}

QByteArray outputLines(const Simulator &sim)
{
    // The columns are time, kind, latch and bits: a State frame with bits 0x05 after 1.5 ms gives
    // "out 1500 01 00 05".
    QByteArray lines;
    for (const OutputRecord &r : sim.outputBoard().records)
        lines += "out " + micros(sim, r.time) + ' ' + hex(static_cast<int>(r.kind), 2) + ' ' +
                 hex(r.latch, 2) + ' ' + hex(r.bits, 2) + '\n';
    return lines + "ok\n";
}

QByteArray lineStateLines(const Simulator &sim)
{
    QByteArray lines;
    for (const LineState &s : sim.lineStates())
        lines += "line " + micros(sim, s.time) + (s.on ? " on\n" : " off\n");
    return lines + "ok\n";
}

QByteArray waitFor(Simulator &sim, const Args &args, Direction direction)
{
    // The timeout is decimal milliseconds, up to ten minutes, and the command does not return
    // until the bytes are found or the wait gives up.
    const milliseconds timeout(number(arg(args, 1), 10, 0, 600000));
    // Everything after the timeout is one byte string, so the text may contain spaces and escapes.
    const QByteArray bytes = text(args, 2);
    const bool found = direction == Direction::ModuleIn ? sim.waitForReceived(bytes, timeout)
                                                        : sim.waitForSent(bytes, timeout);
    // A wait that runs out is reported like a bad command, as "error timeout".
    if (!found)
        throw BadCommand{"timeout"};
    return "ok\n";
}

QByteArray run(Simulator &sim, const Args &args)
{
    using Handler = std::function<QByteArray(Simulator &, const Args &)>;
    // Built once, on the first command, and kept for later calls. The handlers therefore take the
    // simulator as a parameter instead of capturing `sim`, which belongs to a single call. Keys
    // must be lower case, because the command word is lower-cased before the lookup.
    static const std::map<QByteArray, Handler> handlers{
        {"state", [](Simulator &s, const Args &) { return describeState(s.moduleState()); }},
        {"set", setField},
        {"level", level},
        {"contacts",
         [](Simulator &s, const Args &a) {
             // A hexadecimal bit mask: "contacts 05" sets bits 0 and 2 and clears the others.
             const int bits = number(arg(a, 1), 16, 0, 0xFF);
             return changeInputBoard(
                 s, [bits](InputBoard &b) { b.contacts = static_cast<std::uint8_t>(bits); });
         }},
        {"input-id",
         [](Simulator &s, const Args &a) {
             const int id = number(arg(a, 1), 16, 0, 0xFFFF);
             return changeInputBoard(
                 s, [id](InputBoard &b) { b.id = static_cast<std::uint16_t>(id); });
         }},
        {"auto-report",
         [](Simulator &s, const Args &a) {
             // Decimal milliseconds, up to one hour; 0 leaves the board answering polls only.
             const milliseconds interval(number(arg(a, 1), 10, 0, 3600000));
             return changeInputBoard(
                 s, [interval](InputBoard &b) { b.autoReportInterval = interval; });
         }},
        {"output-id",
         [](Simulator &s, const Args &a) {
             // Passes the present mode along, so changing the ID neither enters nor leaves the
             // ID-setting mode.
             s.setOutputBoardId(static_cast<std::uint16_t>(number(arg(a, 1), 16, 0, 0xFFFF)),
                                s.outputBoard().idSettingMode);
             return QByteArray("ok\n");
         }},
        {"id-mode", idMode},
        {"boards", [](Simulator &s, const Args &) { return boards(s); }},
        {"inject",
         [](Simulator &s, const Args &a) {
             s.inject(hexBytes(a, 1));
             return QByteArray("ok\n");
         }},
        {"inject-text",
         [](Simulator &s, const Args &a) {
             // Takes escaped text where "inject" takes hexadecimal digits: "inject-text OK" and
             // "inject 4F 4B" deliver the same two bytes.
             s.inject(text(a, 1));
             return QByteArray("ok\n");
         }},
        {"drop",
         [](Simulator &s, const Args &a) {
             s.dropCommands(number(arg(a, 1), 10, 0, 1000000));
             return QByteArray("ok\n");
         }},
        {"faults",
         [](Simulator &s, const Args &a) {
             // Only one word is read, so the comma-separated list must not contain spaces. It is
             // parsed completely before setFaults(), and a bad list leaves the present faults in
             // force.
             const std::optional<LineFaults> faults = lineFaultsFromText(arg(a, 1));
             if (!faults)
                 throw BadCommand{"bad faults " + arg(a, 1)};
             s.setFaults(*faults);
             return QByteArray("ok\n");
         }},
        {"radio",
         [](Simulator &s, const Args &a) {
             const std::optional<RadioPath> path = radioPathFromText(arg(a, 1));
             if (!path)
                 throw BadCommand{"bad radio path " + arg(a, 1)};
             s.setRadioPath(*path);
             return QByteArray("ok\n");
         }},
        {"late",
         [](Simulator &s, const Args &a) {
             const std::optional<HeldAnswer> held = heldAnswerFromText(arg(a, 1));
             if (!held)
                 throw BadCommand{"bad late answer " + arg(a, 1)};
             s.holdNextAnswer(*held);
             return QByteArray("ok\n");
         }},
        {"greeting",
         [](Simulator &s, const Args &a) {
             s.setGreeting(hexBytes(a, 1));
             return QByteArray("ok\n");
         }},
        {"commands",
         [](Simulator &s, const Args &) {
             return "ok " + QByteArray::number(s.commandCount()) + '\n';
         }},
        {"log", [](Simulator &s, const Args &) { return logLines(s); }},
        {"received",
         [](Simulator &s, const Args &) { return "ok " + escape(s.received()) + '\n'; }},
        {"sent", [](Simulator &s, const Args &) { return "ok " + escape(s.sent()) + '\n'; }},
        {"outputs", [](Simulator &s, const Args &) { return outputLines(s); }},
        {"lines", [](Simulator &s, const Args &) { return lineStateLines(s); }},
        {"clear-log",
         [](Simulator &s, const Args &) {
             s.clearLog();
             return QByteArray("ok\n");
         }},
        {"wait-rx", [](Simulator &s, const Args &a) { return waitFor(s, a, Direction::ModuleIn); }},
        {"wait-tx",
         [](Simulator &s, const Args &a) { return waitFor(s, a, Direction::ModuleOut); }},
    };
    // Index 0 exists because execute() does not pass on blank lines.
    const auto it = handlers.find(args[0].toLower());
    if (it == handlers.end())
        throw BadCommand{"unknown command " + args[0]};
    return it->second(sim, args);
}

} // namespace

QByteArray ControlProtocol::execute(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    // Blank lines and comments get an empty reply, not "ok", so a client must not wait for an
    // answer to them.
    if (trimmed.isEmpty() || trimmed.startsWith('#'))
        return {};
    try {
        // simplified() turns tabs and runs of white space into single spaces; without it split()
        // would return empty words and shift the argument positions.
        return run(simulator_, trimmed.simplified().split(' '));
    } catch (const BadCommand &bad) {
        // Escaping keeps a reason that quotes odd input on one line. Spaces are escaped too: "bad
        // number 9x" is sent as bad\snumber\s9x.
        return "error " + escape(bad.reason) + '\n';
    }
}

bool unescape(const QByteArray &text, QByteArray &out)
{
    static const std::map<char, char> simple{
        {'r', '\r'}, {'n', '\n'}, {'t', '\t'}, {'s', ' '}, {'\\', '\\'}};
    // `out` must not be the same object as `text`, since it is emptied before reading starts.
    // After a false result it holds what was decoded up to the fault.
    out.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.append(text[i]);
            continue;
        }
        // A backslash at the very end has nothing to escape and is refused.
        if (++i >= text.size())
            return false;
        if (const auto it = simple.find(text[i]); it != simple.end()) {
            out.append(it->second);
            continue;
        }
        bool ok = false;
        // For \x41, `i` stands on the x and the digits 4 and 1 follow, giving the byte 0x41.
        const int value = text.mid(i + 1, 2).toInt(&ok, 16);
        // The length is tested before the digits are indexed. They are tested one by one because
        // toInt() alone would also accept a sign, as in "+5".
        if (text[i] != 'x' || i + 2 >= text.size() || !ok ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
        out.append(static_cast<char>(value));
        // Passes the two digits; the loop's own step then moves to the next character.
        i += 2;
    }
    return true;
}

QByteArray escape(const QByteArray &bytes)
{
    QByteArray out;
    for (char c : bytes) {
        // The unsigned value keeps bytes from 0x80 up positive, so 0xE9 is written as \xE9.
        const auto u = static_cast<unsigned char>(c);
        // Spaces are escaped as well, so the result is a single word that can be used as a text
        // argument and comes back from unescape() unchanged. A tab is written as \x09, which
        // unescape() reads just like \t.
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\\')
            out += "\\\\";
        else if (c == ' ')
            out += "\\s";
        else if (u < 0x20 || u >= 0x7F)
            out += "\\x" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out.append(c);
    }
    return out;
}

} // namespace zq7sim
