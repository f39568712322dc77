// 1 MiB of printable lines (62 characters and CR LF) written into a pseudo-terminal as fast as it
// takes them, timed until the last line is on the screen. The program is the whole main window
// on the console page, in CD mode (text and hex screen) and in TX mode; the reference, in the
// same run, is a bare reader: a QSerialPort whose readyRead appends each chunk to a
// QPlainTextEdit. Each figure is the median of the rounds; CPU time is the GUI thread's.

#include "BenchMain.h"
#include "PortOpening.h"
#include "ProgramFolder.h"
#include "PtyFeeder.h"
#include "SimulatorSupport.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/ConsoleScreen.h"
#include "shell/forms/ProgramWindows.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype StreamBytes = 1 << 20;
constexpr int TimeoutMs = 60000;

struct Figures
{
    double seconds = 0;
    double cpu = 0;
};

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The last line of text in the document, skipping the empty blocks line breaks leave behind.
QString lastTextLine(const QTextDocument &document)
{
    QTextBlock block = document.lastBlock();
    const auto blank = [](const QString &text) { return text.isEmpty() || text == u"\r"; };
    for (int i = 0; i < 3 && block.isValid() && blank(block.text()); ++i)
        block = block.previous();
    return block.isValid() ? block.text().remove(QLatin1Char('\r')) : QString();
}

Figures timeUntilShown(PtyFeeder &line, const QByteArray &stream, const QTextDocument &screen,
                       const std::function<bool()> &shown)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    line.feed(stream);
    if (!runUntil(shown, TimeoutMs))
        std::fprintf(stderr, "the last line did not reach the screen; shown: %s\n",
                     qPrintable(lastTextLine(screen).right(80)));
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            threadCpuSeconds() - cpuStart};
}

Figures median(std::vector<Figures> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const Figures &a, const Figures &b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

// The reference: nothing between the port and the screen.
class BareReader
{
public:
    explicit BareReader(const QString &portPath)
    {
        m_port.setPortName(portPath);
        m_port.open(QIODevice::ReadWrite);
        QObject::connect(&m_port, &QSerialPort::readyRead, [this] {
            m_screen.moveCursor(QTextCursor::End);
            m_screen.insertPlainText(QString::fromLatin1(m_port.readAll()));
        });
        m_screen.resize(490, 330);
        m_screen.show();
    }
    bool isOpen() const { return m_port.isOpen(); }
    const QTextDocument &document() const { return *m_screen.document(); }
    bool showsLast(const QString &line) const { return lastTextLine(document()) == line; }

private:
    QSerialPort m_port;
    QPlainTextEdit m_screen;
};

// The program past its caution window, model chosen, port open on the line.
class Program
{
public:
    Program(const QTemporaryDir &dir, PtyFeeder &line)
        : m_windows(dir.filePath("zq7eval")), m_line(line)
    {
        QObject::connect(&link(), &ModuleLink::screenOutput,
                         [this](ScreenSource source, const QString &text) {
                             if (source == ScreenSource::Received)
                                 m_received += text.size();
                         });
        openPortAsUser(m_windows);
    }

    ModuleLink &link() { return m_windows.session.link(); }
    ConsolePage &page() { return *m_windows.MainForm.findChild<ConsolePage *>("TabSheet4"); }
    ConsoleScreen &screen() { return page().screen(); }

    bool opened()
    {
        return runUntil([&] { return link().capture().eiCaptured() && link().TxCount() == 0; });
    }

    void setHexScreen(bool hex)
    {
        const QString caption = hex ? QStringLiteral("Hex") : QStringLiteral("Text");
        for (auto *item : page()
                              .findChild<QGroupBox *>(ConsolePageNames::ScreenMode)
                              ->findChildren<QRadioButton *>())
            if (item->text() == caption)
                item->click();
        page().findChild<QPushButton *>(ConsolePageNames::ClearScreenButton)->click();
    }

    bool enterTxMode()
    {
        page().inputLine().setEditText(QStringLiteral("@MD TX"));
        page().SpeedButton1Click();
        const bool entered = runUntil([&] { return link().linkMode() == LinkMode::TX; });
        page().findChild<QPushButton *>(ConsolePageNames::ClearScreenButton)->click();
        return entered;
    }

    Figures receive(int tag)
    {
        QByteArray last;
        const QByteArray stream = lineStream(StreamBytes, tag, &last);
        const QString expected = screen().hexMode() ? hexForm(QString::fromLatin1(last + "\r\n"))
                                                    : QString::fromLatin1(last);
        // A piece of output that takes the screen past its limit clears it and is not shown;
        // when the last piece does that, the empty screen after the last byte is the end.
        m_received = 0;
        const auto shown = [&] {
            const QString text = lastTextLine(*screen().document());
            if (screen().hexMode() ? text.endsWith(expected) : text == expected)
                return true;
            return m_received >= stream.size() && screen().document()->isEmpty();
        };
        return timeUntilShown(m_line, stream, *screen().document(), shown);
    }

private:
    ProgramWindows m_windows;
    PtyFeeder &m_line;
    qsizetype m_received = 0;
};

void report(const char *what, const Figures &figures, const Figures &bare)
{
    std::printf("%-22s %7.3f s  CPU %7.3f s  ratio to bare reader %6.2f\n", what, figures.seconds,
                figures.cpu, figures.seconds / bare.seconds);
}

} // namespace

int runBench(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    ProgramFolder dir;
    PtyFeeder line;
    PtyFeeder bareLine;
    if (!line.isOpen() || !bareLine.isOpen() || !dir.prepareForPort(line.portPath())) {
        std::fprintf(stderr, "cannot set up the pseudo-terminals or the program folder\n");
        return 1;
    }
    BareReader bare(bareLine.portPath());
    Program program(dir, line);
    if (!bare.isOpen() || !program.opened()) {
        std::fprintf(stderr, "the ports did not open\n");
        return 1;
    }

    int tag = 0;
    std::vector<Figures> bareRuns, textRuns, hexRuns, txRuns;
    for (int round = 0; round < rounds; ++round) {
        QByteArray last;
        const QByteArray stream = lineStream(StreamBytes, ++tag, &last);
        bareRuns.push_back(timeUntilShown(bareLine, stream, bare.document(), [&] {
            return bare.showsLast(QString::fromLatin1(last));
        }));
        program.setHexScreen(false);
        textRuns.push_back(program.receive(++tag));
        program.setHexScreen(true);
        hexRuns.push_back(program.receive(++tag));
    }
    program.setHexScreen(false);
    if (!program.enterTxMode()) {
        std::fprintf(stderr, "the program did not enter TX mode\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round)
        txRuns.push_back(program.receive(++tag));

    const Figures reference = median(bareRuns);
    std::printf("1 MiB of %d-character lines, median of %d rounds\n", LineStreamCharacters, rounds);
    report("bare reader", reference, reference);
    report("program, CD mode", median(textRuns), reference);
    report("program, TX mode", median(txRuns), reference);
    report("program, CD mode, hex", median(hexRuns), reference);
    return 0;
}
