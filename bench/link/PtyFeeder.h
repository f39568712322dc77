#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

constexpr int LineStreamCharacters = 62;

// `bytes` at most of numbered lines of letters and digits (LineStreamCharacters each, then
// CR LF); `tag` makes the last line differ from one run to the next, so a run cannot be finished
// by what an earlier one left on the screen.
QByteArray lineStream(qsizetype bytes, int tag, QByteArray *lastLine);

// A pseudo-terminal whose far end answers the few commands the program sends on opening and
// for TX mode like the module does, and writes a stream into the line as fast as the line takes
// it (the simulator queues at most 64 KiB and would drop the rest of a large stream).
class PtyFeeder
{
public:
    PtyFeeder();
    ~PtyFeeder();
    PtyFeeder(const PtyFeeder &) = delete;
    PtyFeeder &operator=(const PtyFeeder &) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The path a serial port opens.
    QString portPath() const { return m_portPath; }
    // Starts writing the stream; a stream still being written is finished first.
    void feed(const QByteArray &stream);
    // The last write of the stream has returned.
    bool fed() const { return m_fed; }
    // Bytes written into the line that its reader has not taken yet.
    int unreadBytes() const;

private:
    void waitFed();
    void answerCommands();
    void answer(const QByteArray &line);
    void writeAll(const QByteArray &bytes);

    int m_master = -1;
    int m_slave = -1;
    QString m_portPath;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_fed{true};
    std::thread m_responder;
    std::thread m_writer;
};
