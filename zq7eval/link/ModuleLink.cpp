#include "link/ModuleLink.h"

#include "link/SerialPort.h"
#include "module/CommandSet.h"
#include "module/ResponseTables.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QThread>

#include <algorithm>

ModuleLink::ModuleLink(SerialPort &port, QObject *parent) : QObject(parent), m_port(port)
{
    connect(&m_port, &SerialPort::dataReceived, this, &ModuleLink::ComPort1RxChar);
    connect(&m_port, &SerialPort::outputEmpty, this, [this] { m_queue.setTxEmpty(true); });
    connect(&m_tcp, &TcpLink::consoleLine, this,
            [this](const QString &line) { emit screenOutput(ScreenSource::Line, line); });
    // A precise timer never fires early, so the answer is overdue when it wakes the pump.
    m_replyTimer.setSingleShot(true);
    m_replyTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_replyTimer, &QTimer::timeout, this, [this] {
        m_replyDue = true;
        emit pumpWanted();
    });
}

bool ModuleLink::CommandOut(int count, const QString &s1, const QString &s2, const QString &s3,
                            const QString &s4, const QString &s5, const QString &s6,
                            const QString &s7, const QString &s8)
{
    return m_queue.CommandOut(count, {s1, s2, s3, s4, s5, s6, s7, s8});
}

bool ModuleLink::queueInWireOrder(const QStringList &lines)
{
    if (lines.size() > TxQueue::Slots)
        return false;
    std::array<QString, TxQueue::Slots> ordered;
    std::copy(lines.rbegin(), lines.rend(), ordered.begin());
    return m_queue.CommandOut(int(lines.size()), ordered);
}

bool ModuleLink::IdlePump()
{
    if (m_halted || m_inPump || m_waitDepth > 0)
        return true;
    const QScopedValueRollback inPump(m_inPump, true);
    pullBacklog();
    updateThrottle();
    if (dataMode() && m_ring.Count() > 0) {
        m_ring.TakeByte(); // already shown by the receive handler
        return m_idleDone;
    }
    if (m_ring.Count() > 0)
        m_parser.step(m_ring, *this);
    replyTimeoutStep();
    try {
        transmitStep();
        m_capture.step();
    } catch (const std::exception &) {
        m_halted = true;
        emit fatalError(tr("受信中にｴﾗｰが発生しました。ﾌﾟﾛｸﾞﾗﾑを終了します。"));
        return true;
    }
    return m_idleDone;
}

bool ModuleLink::hasPendingWork() const
{
    // Inside a pass or a wait (a dialog opened by a reply handler) no pass can run now.
    if (m_halted || m_inPump || m_waitDepth > 0)
        return false;
    const bool lineCanGo = m_queue.TxCount() > 0 && m_queue.TxEmpty() &&
                           (dataMode() || (m_queue.TxReady() && !m_replyWatch.holding()));
    return m_ring.Count() > 0 || lineCanGo || m_replyDue ||
           (m_port.isOpen() && m_port.bytesAvailable() > 0 && !m_ring.isFull());
}

void ModuleLink::updateThrottle()
{
    if (m_ring.Count() > 0) {
        m_idleDone = false;
        m_idleCounter = 0;
    } else if (++m_idleCounter > m_cpuPower) {
        m_idleDone = true;
        m_idleCounter = 0;
    }
}

// Bytes the ring could not hold stay in the port until the ring has run empty; then they come
// in as one piece, not one byte per pass, so the screen gets them in pieces worth inserting.
void ModuleLink::pullBacklog()
{
    if (m_ring.Count() == 0 && m_port.isOpen() && m_port.bytesAvailable() > 0)
        ComPort1RxChar(m_port.bytesAvailable());
}

// The reply timer ran out. Bytes not yet parsed may be the answer (the program may have been
// held up longer than the timeout while it arrived), so they get another full time. Otherwise
// nothing has arrived for the whole time: the awaited line is given up, or a given-up line has
// stayed quiet long enough for the next line to go.
void ModuleLink::replyTimeoutStep()
{
    if (!m_replyDue)
        return;
    m_replyDue = false;
    if (answerWaiting()) {
        restartReplyTimer();
        return;
    }
    if (rearmAfterLastArrival())
        return;
    if (!m_replyWatch.awaiting()) {
        m_replyWatch.endHold();
        return;
    }
    if (m_portOpenOk && !dataMode() && !m_queue.TxReady()) {
        giveUpAwaitedLine();
        return;
    }
    // A sender went on without the answer, or the mode changed: nothing is waited for.
    m_replyWatch.forgetAwaited();
    restartReplyTimer();
}

bool ModuleLink::answerWaiting() const
{
    return m_ring.Count() > 0 || (m_port.isOpen() && m_port.unreadBytes() > 0);
}

// Something arrived after the timer was started: the full time counts from that arrival.
bool ModuleLink::rearmAfterLastArrival()
{
    if (!m_lastArrival.isValid())
        return false;
    const qint64 left = m_replyTimerMs - m_lastArrival.elapsed();
    m_lastArrival.invalidate();
    if (left <= 0)
        return false;
    m_replyTimer.start(int(left));
    return true;
}

// The queue goes on as though the answer had come, once the line has stayed quiet a little
// longer; the parser starts afresh, dropping the part of an answer that stopped coming.
void ModuleLink::giveUpAwaitedLine()
{
    const int kind = m_replyWatch.awaitedKind();
    const QString line = m_replyWatch.giveUp();
    m_parser.reset();
    m_consoleOrigin = false;
    m_queue.setTxReady(true);
    m_capture.lineLost(kind);
    restartReplyTimer();
    emit screenOutput(ScreenSource::Line, tr(NoReplySource).arg(line));
    emit replyGivenUp(line);
}

void ModuleLink::restartReplyTimer()
{
    m_replyDue = false;
    m_lastArrival.invalidate();
    const int ms = m_replyWatch.timerMs();
    m_replyTimerMs = ms;
    if (ms > 0)
        m_replyTimer.start(ms);
    else
        m_replyTimer.stop();
}

void ModuleLink::stopReplyWatch()
{
    m_replyWatch.clear();
    m_replyTimer.stop();
    m_replyDue = false;
}

bool ModuleLink::lateAnswer(int kind) const
{
    return m_replyWatch.ownerOf(kind) == ReplyWatch::Owner::Late;
}

void ModuleLink::transmitStep()
{
    if (!dataMode() && (m_queue.TxCount() == 0 || m_replyWatch.holding()))
        return;
    const auto line = m_queue.takeLine(dataMode());
    if (!line)
        return;
    if (!m_port.isOpen()) {
        emit screenOutput(
            ScreenSource::Notice,
            tr("COMﾎﾟｰﾄが閉じているので、次のｺﾏﾝﾄﾞは送信しませんでした: %1").arg(*line));
        return;
    }
    if (m_monitorMode == MonitorMode::MonitorOff)
        emit screenOutput(ScreenSource::Sent, *line);
    m_port.write(*line);
    // A line written in a data mode is watched too: when the mode goes back to CD before the
    // next step has marked the link ready, its answer would otherwise be waited for for ever.
    m_replyWatch.lineSent(*line);
    restartReplyTimer();
}

bool ModuleLink::WaitTime(int ms)
{
    static const bool never = false;
    waitEvents(ms, never);
    return true;
}

// `cutShort` is looked at between the turns of the event loop, which may set it.
void ModuleLink::waitEvents(int ms, const bool &cutShort)
{
    const QScopedValueRollback waiting(m_waitDepth, m_waitDepth + 1);
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !cutShort) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 0, 10));
    }
}

void ModuleLink::ComPort1RxChar(qint64 waiting)
{
    const qint64 take = std::min<qint64>(waiting, m_ring.freeEntries());
    if (take > 0)
        receive(m_port.read(take));
}

void ModuleLink::receive(const QByteArray &bytes)
{
    m_idleDone = false;
    for (const char byte : bytes)
        m_ring.put(quint8(byte));
    if (dataMode() || m_monitorMode == MonitorMode::MonitorOff)
        emit screenOutput(ScreenSource::Received, QString::fromLatin1(bytes));
    // An answer in progress is never cut: every arrival gives the awaited line its full time.
    if (m_replyTimer.isActive() || m_replyDue)
        m_lastArrival.start();
    emit pumpWanted();
}

// A read pass on the TCP link handles the window's events while it waits; like WaitTime, it
// keeps the pump from running meanwhile, so the server's answer is listed before the next line.
void ModuleLink::SetLinkLine(bool on)
{
    if (!m_lineViaTcp) {
        m_port.setDtr(on);
        return;
    }
    const QScopedValueRollback waiting(m_waitDepth, m_waitDepth + 1);
    m_tcp.SetLinkLine(on);
}

void ModuleLink::linkOpened(bool sgCommand)
{
    resetForOpening();
    m_capture.arm();
    queueInWireOrder(CommandSet::openingSequence(sgCommand));
}

void ModuleLink::linkReopened(bool sgCommand, const QStringList &then)
{
    resetForOpening();
    queueInWireOrder(CommandSet::openingSequence(sgCommand) + then);
}

void ModuleLink::resetForOpening()
{
    m_portOpenOk = true;
    m_halted = false;
    m_port.clearBuffers();
    m_ring.ClearRingBuf();
    SetLinkLine(false);
    m_queue.clear();
    // Both buffers were just cleared, so no answer and no output can be outstanding; a line left
    // waiting when the port was closed for its settings would otherwise hold the opening back.
    m_queue.setTxReady(true);
    m_queue.setTxEmpty(true);
    m_parser.reset();
    stopReplyWatch();
    m_consoleOrigin = true;
    if (!m_port.reportsModemLines())
        emit screenOutput(
            ScreenSource::Notice,
            tr("このﾎﾟｰﾄは制御線の状態を報告しません。DSR と CTS はｵﾝとみなします。") +
                QStringLiteral("\r\n"));
}

void ModuleLink::linkClosed()
{
    m_portOpenOk = false;
    SetLinkLine(false);
    m_port.clearBuffers();
    m_port.close();
    m_ring.ClearRingBuf();
    m_queue.setTxReady(true);
    m_queue.setTxEmpty(true);
    m_queue.clear();
    m_parser.reset();
    stopReplyWatch();
    m_linkMode = LinkMode::CD;
    m_tcp.close();
}

void ModuleLink::closeForSettings()
{
    m_portOpenOk = false;
    stopReplyWatch();
    m_port.close();
}

void ModuleLink::returnToCommandMode()
{
    m_consoleOrigin = false;
    CommandOut(1, CommandSet::modeCommandSpaced());
    applyLinkMode(LinkMode::CD);
}

void ModuleLink::restoreModuleSettings()
{
    m_portOpenOk = false;
    stopReplyWatch();
    if (!m_port.isOpen())
        return;
    if (m_capture.channelCaptured())
        writeDirect(CommandSet::setChannel(m_capture.SavedChannel()));
    if (m_capture.eiCaptured())
        writeDirect(CommandSet::setEi(m_capture.SavedEI()));
    m_port.close();
}

void ModuleLink::writeDirect(const QString &line)
{
    try {
        m_port.write(line + QStringLiteral("\r\n"));
    } catch (const SerialPortError &) {
        return; // the port went away while closing; nothing is left to give back
    }
    waitEvents(CloseRestorePauseMs, m_restoreHurried);
}

// The module's own channel and EI are taken only from the answers to their queries.
bool ModuleLink::answersAwaited(const QString &query) const
{
    return m_replyWatch.awaiting() && m_replyWatch.awaitedLine() == query;
}

// A late answer is shown (the parser has put it in the status bar) and changes nothing else.
void ModuleLink::DispatchReply(int kind, int value)
{
    if (lateAnswer(kind))
        return;
    switch (kind) {
    case ResponseTables::KindRS:
        emit rsReply(value);
        break;
    case ResponseTables::KindEI:
        if (answersAwaited(CommandSet::eiQuery()))
            m_capture.eiReply(value);
        break;
    case ResponseTables::KindCH:
        if (answersAwaited(CommandSet::channelQuery()))
            m_capture.channelReply(value);
        break;
    case ResponseTables::KindMD:
        onModeAnswer(value);
        break;
    case ResponseTables::KindIR:
        emit beepRequested();
        emit screenOutput(ScreenSource::Notice,
                          tr(">Can not transmit the data.") + QStringLiteral("\r\n"));
        break;
    case ResponseTables::KindER:
        if (m_replyWatch.ownerOf(kind) == ReplyWatch::Owner::Awaited)
            emit lineRefused(m_replyWatch.awaitedLine());
        break;
    case ResponseTables::KindRT:
        WaitTime(200);
        break;
    case ResponseTables::KindSN:
        WaitTime(100);
        break;
    case ResponseTables::KindRA:
        emit levelReply(value);
        break;
    default:
        break;
    }
}

// Only an answer to a command typed at the console (or to the opening sequence) moves the mode.
void ModuleLink::onModeAnswer(int value)
{
    if (!m_consoleOrigin)
        return;
    switch (value) {
    case 0:
        applyLinkMode(LinkMode::CD);
        break;
    case 1:
        applyLinkMode(LinkMode::TX);
        break;
    case 2:
        applyLinkMode(LinkMode::BI);
        break;
    default:
        break;
    }
}

void ModuleLink::applyLinkMode(LinkMode mode)
{
    m_linkMode = mode;
    SetLinkLine(mode != LinkMode::CD);
    emit linkModeChanged(mode);
}

// A board report needs its kind byte and all three report bytes.
void ModuleLink::OnDataResponse(const QByteArray &payload)
{
    if (lateAnswer(m_parser.ResponseKind()))
        return;
    if (m_pendingData == PendingData::PendingScan)
        emit scanData(payload);
    if (payload.size() >= 4 && quint8(payload[0]) == 0x01)
        emit boardReport(quint8(payload[1]), quint8(payload[2]), quint8(payload[3]));
}

void ModuleLink::answerHandled(bool linkReady)
{
    const int kind = m_parser.ResponseKind();
    const ReplyWatch::Owner owner = m_replyWatch.ownerOf(kind);
    const bool completes = owner == ReplyWatch::Owner::Awaited && linkReady;
    if (completes && kind != m_replyWatch.awaitedKind())
        m_capture.lineLost(m_replyWatch.awaitedKind()); // refused, or answered otherwise
    m_replyWatch.answered(kind, completes);
    if (owner == ReplyWatch::Owner::Late || completes)
        restartReplyTimer(); // a settled line: its deadline goes
    if (owner == ReplyWatch::Owner::Late)
        return;
    m_consoleOrigin = false;
    if (linkReady)
        m_queue.setTxReady(true);
}

void ModuleLink::recover()
{
    m_port.clearBuffers();
    m_ring.ClearRingBuf();
    m_consoleOrigin = false;
    m_queue.setTxReady(true);
    if (m_replyWatch.awaiting())
        m_capture.lineLost(m_replyWatch.awaitedKind());
    m_replyWatch.forgetAwaited();
    restartReplyTimer();
}
