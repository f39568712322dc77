/*
 * Plays the module's end of a pseudo-terminal with two threads: the constructor's thread answers a
 * few fixed commands, and each feed starts another that writes its stream. Both send through
 * writeAll, whose writes block while the line is full, so the reader sets the pace. A new feed
 * joins the previous writer first, and m_stopping ends the loops of both threads.
 */
#include "PtyFeeder.h"

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

QByteArray lineStream(qsizetype bytes, int tag, QByteArray *lastLine)
{
    static const QByteArray filler =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray stream;
    stream.reserve(bytes);
    QByteArray line;
    // The 2 is CR LF; only whole lines are added, so 1 MiB gives exactly 16384 lines of 64 bytes.
    for (int i = 0; stream.size() + LineStreamCharacters + 2 <= bytes; ++i) {
        line = QByteArray::number(tag) + '-' + QByteArray::number(i).rightJustified(6, '0') + ' ';
        line += filler.left(LineStreamCharacters - line.size());
        stream += line + "\r\n";
    }
    *lastLine = line;
    return stream;
}

PtyFeeder::PtyFeeder()
{
    char name[128] = {};
    if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    termios raw{};
    tcgetattr(m_slave, &raw);
    // Without raw mode the terminal would echo the stream back and translate its line ends.
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    m_portPath = QString::fromLocal8Bit(name);
    m_responder = std::thread([this] { answerCommands(); });
}

PtyFeeder::~PtyFeeder()
{
    // The flag is set before the joins because the responder loops until it sees it; the
    // descriptors close last, as both threads use them.
    m_stopping = true;
    waitFed();
    if (m_responder.joinable())
        m_responder.join();
    if (m_slave >= 0)
        close(m_slave);
    if (m_master >= 0)
        close(m_master);
}

void PtyFeeder::feed(const QByteArray &stream)
{
    waitFed();
    // Cleared before the thread starts, so fed() cannot report the previous stream's end.
    m_fed = false;
    m_writer = std::thread([this, stream] {
        writeAll(stream);
        m_fed = true;
    });
}

void PtyFeeder::waitFed()
{
    if (m_writer.joinable())
        m_writer.join();
}

int PtyFeeder::unreadBytes() const
{
    int unread = 0;
    return ioctl(m_slave, FIONREAD, &unread) == 0 ? unread : -1;
}

void PtyFeeder::writeAll(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size() && !m_stopping) {
        const ssize_t n = write(m_master, bytes.constData() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += n;
    }
}

void PtyFeeder::answerCommands()
{
    QByteArray pending;
    pollfd fd{m_master, POLLIN, 0};
    while (!m_stopping) {
        // The 50 ms timeout lets an idle responder notice m_stopping.
        if (poll(&fd, 1, 50) <= 0 || !(fd.revents & POLLIN))
            continue;
        char buffer[256];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        // A command may arrive split over several reads, so the unfinished rest waits here for its
        // CR LF.
        pending.append(buffer, n);
        qsizetype end;
        while ((end = pending.indexOf("\r\n")) >= 0) {
            answer(pending.left(end));
            pending.remove(0, end + 2);
        }
    }
}

void PtyFeeder::answer(const QByteArray &line)
{
    if (line == "@MDCD" || line == "@MD CD")
        writeAll("*MD=CD\r\n");
    else if (line == "@MD TX" || line == "@MDTX")
        writeAll("*MD=TX\r\n");
    else if (line == "@CH")
        writeAll("*CH=0A\r\n");
    else if (line == "@EI")
        writeAll("*EI=05\r\n");
}
