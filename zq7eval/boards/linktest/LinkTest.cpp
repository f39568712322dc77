#include "linktest/LinkTest.h"

#include "boards/BoardCommands.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CommandSet.h"

#include <algorithm>

LinkTest::LinkTest(ModuleLink &link, QObject *parent) : QObject(parent), m_link(link)
{
    m_pollClock.setTimerType(Qt::PreciseTimer);
    m_answerWindow.setTimerType(Qt::PreciseTimer);
    m_answerWindow.setSingleShot(true);
    connect(&m_pollClock, &QTimer::timeout, this, &LinkTest::pollTick);
    connect(&m_answerWindow, &QTimer::timeout, this, &LinkTest::answerWindowEnded);
    m_lastPollTail.setSingleShot(true);
    connect(&m_lastPollTail, &QTimer::timeout, this, [this] { finish(End::Completed); });
    SerialPort &port = link.port();
    connect(&port, &SerialPort::bytesSent, this, &LinkTest::onBytesSent);
    connect(&port, &SerialPort::bytesRead, this, &LinkTest::onBytesRead);
    connect(&port, &SerialPort::closed, this, [this] {
        if (m_running)
            finish(End::PortClosed);
    });
    connect(&link, &ModuleLink::boardReport, this, &LinkTest::onBoardReport);
    connect(&link, &ModuleLink::levelReply, this, &LinkTest::onLevelReply);
}

bool LinkTest::start(const LinkTestSettings &settings)
{
    if (m_running || !m_link.port().isOpen())
        return false;
    m_settings = settings;
    const QString poll = BoardFrame::poll(settings.id) + QStringLiteral("\r\n");
    m_pollWire = QByteArray(poll.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < poll.size(); ++i)
        m_pollWire[i] = char(poll[i].unicode() & 0xFF);
    m_polls.clear();
    m_waiting.reset();
    m_nextLevel.reset();
    m_pollQueued = false;
    m_receiveTimes.clear();
    m_clock.start();
    m_running = true;
    emit started();
    m_pollClock.start(settings.intervalMs);
    pollTick();
    return true;
}

void LinkTest::stop()
{
    if (m_running)
        finish(End::Stopped);
}

// A poll not yet written when the next is due is replaced by it, so the clock never piles up
// polls behind a slow line.
void LinkTest::pollTick()
{
    if (allPollsWritten()) {
        m_pollClock.stop();
        return;
    }
    QStringList lines;
    if (m_settings.measureLevel)
        lines << CommandSet::levelRequest();
    lines << BoardFrame::poll(m_settings.id);
    m_nextLevel.reset();
    m_pollQueued = true;
    BoardCommands::send(m_link, lines);
}

bool LinkTest::allPollsWritten() const
{
    return m_settings.count > 0 && int(m_polls.size()) >= m_settings.count;
}

void LinkTest::onBytesSent(const QByteArray &bytes)
{
    if (!m_running)
        return;
    if (!m_pollQueued || !bytes.endsWith(m_pollWire)) {
        m_lineAfterPoll = true;
        return;
    }
    const qint64 now = m_clock.nsecsElapsed();
    m_pollQueued = false;
    m_lineAfterPoll = false;
    if (m_waiting)
        settleWaiting(PollOutcome::Lost);
    PollRecord poll;
    poll.number = int(m_polls.size()) + 1;
    poll.sentUtc = QDateTime::currentDateTimeUtc();
    poll.sentNs = now;
    poll.levelDbm = m_nextLevel;
    m_polls.push_back(poll);
    m_waiting = int(m_polls.size()) - 1;
    m_answerWindow.start(m_settings.answerWindowMs);
    emit pollChanged(*m_waiting);
    if (allPollsWritten())
        m_pollClock.stop();
}

void LinkTest::onBytesRead(const QByteArray &bytes)
{
    if (m_running)
        m_receiveTimes.read(bytes.size(), m_clock.nsecsElapsed());
}

void LinkTest::onLevelReply(int value)
{
    if (m_running && m_pollQueued)
        m_nextLevel = -value;
}

// The parser has just taken the report's last byte; the bytes still in the ring came after it.
// The read time decides, not the order of the timer and the parser: a report read inside the
// window answers its poll even when the window's timer ran before the parser got to it.
void LinkTest::onBoardReport(quint8 idHigh, quint8 idLow, quint8 bits)
{
    if (!m_running || !m_settings.id.matches(idHigh, idLow) || m_polls.empty())
        return;
    const qint64 lastByte = m_receiveTimes.bytesRead() - m_link.ring().Count();
    const qint64 readNs = m_receiveTimes.timeOfByte(lastByte, m_clock.nsecsElapsed());
    const int index = pollOfReport();
    PollRecord &poll = m_polls[std::size_t(index)];
    const bool open = poll.outcome == PollOutcome::Waiting || poll.outcome == PollOutcome::Lost;
    const qint64 windowNs = qint64(m_settings.answerWindowMs) * 1000000;
    if (!open || readNs - poll.sentNs > windowNs) {
        markLate(index);
        return;
    }
    poll.rttMs = double(readNs - poll.sentNs) / 1e6;
    poll.contacts = bits;
    settle(index, PollOutcome::Answered);
}

// The board hears a poll only after the module has taken it, and the module answers "*DT=" as
// it takes it: a report that comes before that answer belongs to the poll before, however
// soon after the newest poll it was read (a poll written late by a busy program).
int LinkTest::pollOfReport() const
{
    const int newest = int(m_polls.size()) - 1;
    const bool newestTaken = m_link.TxReady() || m_lineAfterPoll;
    return newestTaken || newest == 0 ? newest : newest - 1;
}

// A report after its poll's window makes that poll late, or when the poll has its outcome
// already, the latest poll before it that had none; an unprompted report counts nowhere.
void LinkTest::markLate(int index)
{
    for (int i = index; i >= 0; --i) {
        const PollOutcome outcome = m_polls[std::size_t(i)].outcome;
        if (outcome == PollOutcome::Waiting || outcome == PollOutcome::Lost) {
            settle(i, PollOutcome::Late);
            return;
        }
    }
}

void LinkTest::answerWindowEnded()
{
    if (m_waiting)
        settle(*m_waiting, PollOutcome::Lost);
}

void LinkTest::settleWaiting(PollOutcome outcome)
{
    settle(*m_waiting, outcome);
}

void LinkTest::settle(int index, PollOutcome outcome)
{
    if (m_waiting == index) {
        m_waiting.reset();
        m_answerWindow.stop();
    }
    m_polls[std::size_t(index)].outcome = outcome;
    emit pollChanged(index);
    finishIfDone();
}

// The last poll without an answer is given the rest of the interval, as every other poll had,
// for a late report to come before the run ends.
void LinkTest::finishIfDone()
{
    if (!m_running || !allPollsWritten() || m_waiting)
        return;
    const PollRecord &last = m_polls.back();
    if (last.outcome != PollOutcome::Lost) {
        finish(End::Completed);
        return;
    }
    const qint64 leftMs =
        (last.sentNs - m_clock.nsecsElapsed()) / 1000000 + qint64(m_settings.intervalMs);
    m_lastPollTail.start(int(std::max<qint64>(leftMs, 0)));
}

void LinkTest::finish(End end)
{
    m_running = false;
    m_pollClock.stop();
    m_lastPollTail.stop();
    m_pollQueued = false;
    if (m_waiting)
        settleWaiting(PollOutcome::Lost);
    emit finished(end);
}
