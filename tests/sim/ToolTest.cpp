/*
 * Tests the ways to steer the simulator from outside: control lines given straight to the protocol
 * object, options given to the parser, and the built tool run as its own process. The protocol
 * tests keep one simulator for all their lines, so a line meets the state left by those before it.
 * The parser tests build an argv and look only at the resulting options or error text. The process
 * test waits for the ready line before it opens the link, then uses the link and the tool's
 * standard input side by side.
 */
#include "sim/CommandLine.h"
#include "sim/ControlProtocol.h"

#include "SimFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace zq7sim;

TEST(SimControl, EscapesRoundTripAndRejectBadInput)
{
    QByteArray out;
    ASSERT_TRUE(unescape("@CH\\s0A\\r\\n\\x00\\xff\\\\", out));
    // Length 11 is given because the ninth byte is zero: six for "@CH 0A", two for the line end,
    // then 0x00, 0xFF and the backslash.
    EXPECT_EQ(out, QByteArray("@CH 0A\r\n\x00\xff\\", 11));
    // The round trip is not letter for letter: hex digits are read in either case but written as
    // capitals, so \xff comes back as \xFF.
    EXPECT_EQ(escape(out), "@CH\\s0A\\r\\n\\x00\\xFF\\\\");
    // A backslash with nothing after it, an unknown letter, one hex digit instead of two, and two
    // characters that are not hex digits.
    for (const char *bad : {"\\", "\\q", "\\x4", "\\xZZ"})
        EXPECT_FALSE(unescape(bad, out)) << bad;
}

TEST(SimControl, ProtocolLinesDriveTheSimulator)
{
    QTemporaryDir dir;
    Simulator sim(optionsFor(dir.filePath("tty")));
    ControlProtocol protocol(sim);
    struct Case
    {
        const char *line;
        const char *answer;
    };
    // The order matters. "set ch 0a" is still seen in the answer to "set mode tx", and "boards"
    // reports what the three lines before it set. Blanks inside an error text come back as \s, the
    // same escape that the input takes. "commands" still answers 0 at the end, so neither settings
    // nor injected bytes count.
    const Case cases[] = {
        {"", ""},
        {"# comment", ""},
        {"state", "ok mode=CD ch=00 ei=01 di=00 gi=00 ui=0000\n"},
        {"set ch 0a", "ok mode=CD ch=0A ei=01 di=00 gi=00 ui=0000\n"},
        {"set mode tx", "ok mode=TX ch=0A ei=01 di=00 gi=00 ui=0000\n"},
        {"set ch 40", "error bad\\snumber\\s40\n"},
        {"contacts A5", "ok\n"},
        {"input-id 614e", "ok\n"},
        {"id-mode output on", "ok\n"},
        {"boards",
         "ok input-id=614E contacts=A5 input-id-mode=off output-id=0002 output-id-mode=on\n"},
        {"level 3 -95", "ok\n"},
        {"level all auto", "ok\n"},
        {"level 99 -95", "error bad\\snumber\\s99\n"},
        {"inject 2A 41", "ok\n"},
        {"inject 2A4", "error odd\\snumber\\sof\\shexadecimal\\sdigits\n"},
        {"inject-text *ch=0A\\r\\n", "ok\n"},
        {"drop 2", "ok\n"},
        {"late RA,2500", "ok\n"},
        {"late CH,100,02", "ok\n"},
        {"late ra,100", "error bad\\slate\\sanswer\\sra,100\n"},
        {"late CH,100,2", "error bad\\slate\\sanswer\\sCH,100,2\n"},
        {"faults 0,0,0,0,10,2500", "ok\n"},
        {"radio 0.8,30,10", "ok\n"},
        {"radio 1.5,30", "error bad\\sradio\\spath\\s1.5,30\n"},
        {"faults 0,0,0,0,10", "error bad\\sfaults\\s0,0,0,0,10\n"},
        {"commands", "ok 0\n"},
        {"frobnicate", "error unknown\\scommand\\sfrobnicate\n"},
        {"set", "error missing\\sargument\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(protocol.execute(c.line), c.answer) << c.line;
    // Numbers on control lines are hexadecimal here, so the refused "set ch 40" meant 64 and left
    // channel 0x0A in place.
    EXPECT_EQ(sim.moduleState().channel, 0x0A);
    EXPECT_EQ(sim.inputBoard().id, 0x614E);
    EXPECT_EQ(sim.radioPath().delay, std::chrono::milliseconds(30));
    // The refused "radio 1.5,30" names no jitter; a line applied in part could have reset this 10
    // to 0.
    EXPECT_EQ(sim.radioPath().jitter, std::chrono::milliseconds(10));
}

TEST(SimControl, GarbageLinesAreRefusedWithoutHarm)
{
    QTemporaryDir dir;
    Simulator sim(optionsFor(dir.filePath("tty")));
    ControlProtocol protocol(sim);
    const QList<QByteArray> words{"set",    "level",        "all",     "auto",     "ch",
                                  "mode",   "ui",           "id-mode", "input",    "on",
                                  "inject", "inject-text",  "drop",    "greeting", "contacts",
                                  "-1",     "FFFFFFFFFFFF", "\\x",     "\\",       "0",
                                  "99999",  "-300",         "zz"};
    // A fixed seed gives a build the same lines on every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        QByteArray line;
        // Counting from 0 to 4 down to 0 inclusive gives one to five words. About one separator in
        // seven is a random byte instead of a blank, which can also be a zero or a line end.
        for (int n = random() % 5; n >= 0; --n)
            line +=
                words[random() % words.size()] + (random() % 7 == 0 ? char(random() & 0xFF) : ' ');
        const QByteArray answer = protocol.execute(line);
        EXPECT_TRUE(answer.isEmpty() || answer.startsWith("ok") || answer.startsWith("error"))
            << line.toHex().constData();
    }
}

TEST(SimCommandLine, TakesTheCheckCodeFromTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("zq7eval.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The same key stands in two sections. The expected B7E2 shows that the one under [Module]
    // counts, that blanks around the equals sign are dropped and that the code is turned into
    // capitals.
    file.write("[ComPort1]\r\nPort=COM1\r\nUserIDCheckCode=0000\r\n[Module]\r\nUserIDCheckCode = "
               "b7e2\r\n");
    // Closing writes out QFile's buffer; before that the parser could find the file empty.
    file.close();
    // An argv holds writable char pointers, so the texts live in byte arrays that must outlast the
    // parse call.
    QByteArray a0 = "zq7sim", a1 = "--link", a2 = "/tmp/x", a3 = "--ini", a4 = ini.toLocal8Bit();
    char *argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data()};
    const CommandLine line = parseCommandLine(5, argv);
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.options.checkCode, "B7E2");

    QByteArray b1 = "--band", b2 = "433";
    char *bad[] = {a0.data(), a1.data(), a2.data(), b1.data(), b2.data()};
    EXPECT_FALSE(parseCommandLine(5, bad).error.isEmpty());
}

TEST(SimCommandLine, BurstsNameTheirChannels)
{
    QByteArray a0 = "zq7sim", a1 = "--link", a2 = "/tmp/x", a3 = "--bursts", a4 = "12, 40";
    char *argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data()};
    const CommandLine line = parseCommandLine(5, argv);
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.options.burstChannels, (std::set<int>{12, 40}));
    // A blank after the comma is accepted above, but one bad entry, a channel of 256 or an empty
    // list refuses the option.
    for (QByteArray value : {QByteArray("12,x"), QByteArray("256"), QByteArray("")}) {
        char *bad[] = {a0.data(), a1.data(), a2.data(), a3.data(), value.data()};
        EXPECT_FALSE(parseCommandLine(5, bad).error.isEmpty()) << value.data();
    }
}

TEST(SimTool, RunsUntilStoppedAndServesControlLines)
{
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyZQ7");
    QProcess tool;
    tool.start(ZQ7SIM_PATH, {"--link", link, "--band", "1216", "--check-code", "1234"});
    ASSERT_TRUE(tool.waitForStarted());
    // The ready line is the sign that the link can be opened; a client started earlier could find
    // no device there.
    ASSERT_TRUE(tool.waitForReadyRead(5000));
    EXPECT_EQ(tool.readLine(), "ready " + link.toLocal8Bit() + "\n");

    RawClient client(link);
    // The band decides the channel at the start: 02 for 1216, where the simulator with default
    // options above begins at 00.
    EXPECT_EQ(client.ask("@CH"), "*CH=02\r\n");
    // The code after the comma matches the one given with --check-code.
    EXPECT_EQ(client.ask("@UIF000,1234"), "*UI=F000\r\n");
    // The doubled backslashes send \r\n as escapes inside the control line, while the plain \n
    // ends it. The command has already been answered, so the wait finds it at once and "state"
    // follows.
    tool.write("wait-rx 2000 @UIF000,1234\\r\\n\nstate\n");
    QByteArray answers;
    while (!answers.contains("ok mode") && (tool.canReadLine() || tool.waitForReadyRead(3000)))
        answers += tool.readLine();
    EXPECT_EQ(answers, "ok\nok mode=CD ch=02 ei=01 di=00 gi=00 ui=F000\n");
    // On Unix this sends SIGTERM, whose default action would kill the process; exit code 0
    // therefore needs the tool to catch it and leave in order.
    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(5000));
    EXPECT_EQ(tool.exitCode(), 0);
    // isSymLink looks at the link itself, so a link left dangling would be noticed too, where
    // exists() would report false.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

// Taking both texts by value gives the call its own writable copies for argv. The link is passed
// as well, so an error can be put down to the option under test.
static CommandLine parseOption(QByteArray option, QByteArray value)
{
    QByteArray a0 = "zq7sim", a1 = "--link", a2 = "/tmp/x";
    char *argv[] = {a0.data(), a1.data(), a2.data(), option.data(), value.data()};
    return parseCommandLine(5, argv);
}

TEST(SimCommandLine, FaultsTakeFourChancesInThousandthsAndLateAnswers)
{
    const auto parse = [](QByteArray value) { return parseOption("--faults", value); };
    const CommandLine good = parse("10,20,30,1000");
    ASSERT_TRUE(good.error.isEmpty()) << good.error.toStdString();
    EXPECT_EQ(good.options.faults.garbage, 10);
    EXPECT_EQ(good.options.faults.partial, 20);
    EXPECT_EQ(good.options.faults.lowerCase, 30);
    EXPECT_EQ(good.options.faults.silence, 1000);
    // Only four or six values pass: a fifth, the chance of a late answer, needs its delay as the
    // sixth. Chances end at 1000, which is certainty.
    for (const char *bad : {"10,20,30", "1,2,3,1001", "a,b,c,d", "1,2,3,4,5", "1,2,3,4,5,x"})
        EXPECT_FALSE(parse(bad).error.isEmpty()) << bad;
    const CommandLine late = parse("0,0,0,10,20,2500");
    ASSERT_TRUE(late.error.isEmpty()) << late.error.toStdString();
    EXPECT_EQ(late.options.faults.late, 20);
    EXPECT_EQ(late.options.faults.lateMs, std::chrono::milliseconds(2500));
}

TEST(SimCommandLine, LateNamesTheCommandItsDelayAndAnError)
{
    const CommandLine held = parseOption("--late", "RA,2500");
    ASSERT_TRUE(held.error.isEmpty()) << held.error.toStdString();
    ASSERT_TRUE(held.options.heldAnswer);
    EXPECT_EQ(held.options.heldAnswer->code, "RA");
    EXPECT_EQ(held.options.heldAnswer->delay, std::chrono::milliseconds(2500));
    // This asks whether an error was given at all, not whether it is zero.
    EXPECT_FALSE(held.options.heldAnswer->error);
    const CommandLine refused = parseOption("--late", "CH,10,02");
    ASSERT_TRUE(refused.options.heldAnswer);
    EXPECT_EQ(refused.options.heldAnswer->error, 0x02);
    // The code needs two letters, the delay may not be negative, and the error takes exactly two
    // hex digits.
    for (const char *bad : {"RA", "R,10", "RA,-1", "RA,10,2", "RA,10,GG"})
        EXPECT_FALSE(parseOption("--late", bad).error.isEmpty()) << bad;
}

TEST(SimCommandLine, RadioTakesTheAnswerChanceTheDelayAndItsJitter)
{
    const CommandLine line = parseOption("--radio", "0.8,30,10");
    ASSERT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_DOUBLE_EQ(line.options.radio.answerChance, 0.8);
    EXPECT_EQ(line.options.radio.delay, std::chrono::milliseconds(30));
    EXPECT_EQ(line.options.radio.jitter, std::chrono::milliseconds(10));
    // The jitter may be left out and is then 0; a chance of exactly 1 is still accepted, while
    // 1.01 below is not.
    EXPECT_EQ(parseOption("--radio", "1,5").options.radio.jitter, std::chrono::milliseconds(0));
    // --board-delay fills the same delay field as the second value of --radio.
    EXPECT_EQ(parseOption("--board-delay", "45").options.radio.delay,
              std::chrono::milliseconds(45));
    for (const char *bad : {"0.8", "-0.1,30", "1.01,30", "x,30", "0.8,-1", "0.8,30,10,1"})
        EXPECT_FALSE(parseOption("--radio", bad).error.isEmpty()) << bad;
}
