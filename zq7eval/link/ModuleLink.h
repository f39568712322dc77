#pragma once

#include "link/ReceiveRing.h"
#include "link/ReplyWatch.h"
#include "link/ResponseParser.h"
#include "link/ScreenOutput.h"
#include "link/SettingsCapture.h"
#include "link/TcpLink.h"
#include "link/TxQueue.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class SerialPort;

// The module's mode as the program tracks it: CD, command mode, where every line gets an answer
// the parser reads; TX and BI, the module's two data modes, where received bytes are only shown
// and nothing waits for an answer.
enum class LinkMode
{
    CD,
    TX,
    BI
};
enum class MonitorMode
{
    MonitorOff,
    MonitorFreq,
    MonitorTime
};
enum class PendingData
{
    PendingNone,
    PendingScan
};

// The program's side of the module link: receive ring, response parser, transmit queue, the
// capture of the module's channel and EI, and the link flags. Everything runs on the GUI
// thread; IdlePump is one pass of the idle work (one parser step on at most one byte, then the
// transmit step, then the capture step) and IdleDriver calls it. Results leave through signals.
class ModuleLink : public QObject, private ParserEvents
{
    Q_OBJECT

public:
    static constexpr int CloseRestorePauseMs = 250;
    // The console line for a line whose answer did not come in time; %1 is the line. The
    // console shows its translation; NoReplyNotice is the text as written.
    static constexpr char NoReplySource[] =
        QT_TR_NOOP("%1 の応答がありません。次のｺﾏﾝﾄﾞへ進みます。");
    static inline const QString NoReplyNotice = QString::fromUtf8(NoReplySource);

    explicit ModuleLink(SerialPort &port, QObject *parent = nullptr);

    SerialPort &port() { return m_port; }
    const ReceiveRing &ring() const { return m_ring; }
    const ResponseParser &parser() const { return m_parser; }
    const TxQueue &queue() const { return m_queue; }
    const SettingsCapture &capture() const { return m_capture; }
    TcpLink &tcp() { return m_tcp; }

    LinkMode linkMode() const { return m_linkMode; }
    bool dataMode() const { return m_linkMode != LinkMode::CD; }
    MonitorMode monitorMode() const { return m_monitorMode; }
    void setMonitorMode(MonitorMode mode) { m_monitorMode = mode; }
    PendingData pendingData() const { return m_pendingData; }
    void setPendingData(PendingData pending) { m_pendingData = pending; }
    bool ConsoleOrigin() const { return m_consoleOrigin; }
    void setConsoleOrigin(bool origin) { m_consoleOrigin = origin; }
    bool PortOpenOk() const { return m_portOpenOk; }
    // Extra busy passes after the ring has run empty (settings key CPUpower).
    void setCpuPower(int passes) { m_cpuPower = passes; }
    // How long a line waits for its answer before the queue goes on (ReplyTimeout); 0: for ever.
    void setReplyTimeout(int ms) { m_replyWatch.setTimeoutMs(ms); }

    int TxCount() const { return m_queue.TxCount(); }
    bool TxReady() const { return m_queue.TxReady(); }
    bool TxEmpty() const { return m_queue.TxEmpty(); }
    // Senders mark the link ready before queueing, so their first line does not wait.
    void markTxReady() { m_queue.setTxReady(true); }
    // A stopped measurement marks the transmitter idle, so its next line never waits on output.
    void markTxEmpty() { m_queue.setTxEmpty(true); }

    // Queues lines 1 to count; slot `count` goes out first. A count outside 0 to 8 is refused.
    bool CommandOut(int count, const QString &s1 = {}, const QString &s2 = {},
                    const QString &s3 = {}, const QString &s4 = {}, const QString &s5 = {},
                    const QString &s6 = {}, const QString &s7 = {}, const QString &s8 = {});
    // The same with the lines in the order they go out on the wire.
    bool queueInWireOrder(const QStringList &lines);
    void armCapture() { m_capture.arm(); }

    void ClearRingBuf() { m_ring.ClearRingBuf(); }
    // One idle pass; answers Done (true: the program may sleep until the next event).
    bool IdlePump();
    // True when a pass would do something now; the driver uses it to decide on waking.
    bool hasPendingWork() const;
    // Waits while handling events; the idle pump does not run meanwhile.
    bool WaitTime(int ms);
    // Inside such a wait, or a read pass of the LAN kit's server that handles events the same way.
    bool isWaiting() const { return m_waitDepth > 0; }

    // The port's data-received event: takes as many of the waiting bytes as the ring holds.
    void ComPort1RxChar(qint64 waiting);
    // Puts received bytes into the ring (the caller offers no more than it holds) and shows them.
    void receive(const QByteArray &bytes);
    // Raises or drops the module's control line: DTR, or for a LAN kit a packet to the server.
    void SetLinkLine(bool on);
    // Chosen by the port button from the model's link kind before it opens the link.
    void useTcpControlLine(bool viaTcp) { m_lineViaTcp = viaTcp; }
    // A status line of the program for the console (line errors and the like).
    void showNotice(const QString &text) { emit screenOutput(ScreenSource::Notice, text); }
    // A whole line of the program at the end of the console.
    void showLine(const QString &text) { emit screenOutput(ScreenSource::Line, text); }

    // The port has just been opened and checked: resets the link, arms the capture of the
    // module's channel and EI, and queues the opening lines.
    void linkOpened(bool sgCommand);
    // The port is open again after a dropped line, the session kept: the same resets, but what
    // the capture holds stays what is given back, and `then` follows the opening lines.
    void linkReopened(bool sgCommand, const QStringList &then);
    // Closes the port with the full reset of the port button, and the connection to the server.
    void linkClosed();
    // Closes the port for reconfiguration, leaving queue, ring, parser and mode as they are.
    void closeForSettings();
    // The command-mode button: back to CD at once, "@MD CD" queued.
    void returnToCommandMode();
    // Main window closing: gives the module back the captured channel and EI, then closes.
    void restoreModuleSettings();
    // From now on the restore's pauses end at once, so its remaining line goes out without
    // waiting: for an owner that has been told to end now (zq7scan's second Ctrl+C).
    void hurryRestore() { m_restoreHurried = true; }

signals:
    void screenOutput(ScreenSource source, const QString &text);
    void responseShown(const QString &text); // status bar panel 1
    void valueShown(const QString &text);    // status bar panel 2
    // The mode changed by a console answer or the command-mode button.
    void linkModeChanged(LinkMode mode);
    void beepRequested();
    // The transmit or capture step failed; the program must end with this message.
    void fatalError(const QString &message);
    // The answer to this line did not come in time and the queue went on without it.
    void replyGivenUp(const QString &line);
    // The module refused this line with an error answer ("*ER=").
    void lineRefused(const QString &line);
    void levelReply(int value);
    void rsReply(int value);
    void scanData(const QByteArray &payload);
    void boardReport(quint8 idHigh, quint8 idLow, quint8 bits);
    // Bytes arrived: passes must keep coming until the pump answers Done.
    void pumpWanted();

private:
    void showResponse(const QString &text) override { emit responseShown(text); }
    void showValue(const QString &text) override { emit valueShown(text); }
    void DispatchReply(int kind, int value) override;
    void OnDataResponse(const QByteArray &payload) override;
    void answerHandled(bool linkReady) override;
    void recover() override;

    void resetForOpening();
    void onModeAnswer(int value);
    void applyLinkMode(LinkMode mode);
    void pullBacklog();
    void updateThrottle();
    void replyTimeoutStep();
    bool answerWaiting() const;
    bool rearmAfterLastArrival();
    void giveUpAwaitedLine();
    void restartReplyTimer();
    void stopReplyWatch();
    bool lateAnswer(int kind) const;
    bool answersAwaited(const QString &query) const;
    void transmitStep();
    void writeDirect(const QString &line);
    void waitEvents(int ms, const bool &cutShort);

    SerialPort &m_port;
    ReceiveRing m_ring;
    ResponseParser m_parser;
    TxQueue m_queue;
    ReplyWatch m_replyWatch;
    // Runs while an answer is waited for; when it runs out it only sets m_replyDue and wakes the
    // pump, so no pass ever reads the clock. An arrival only notes its time (the ring takes a
    // stream in pieces of at most 513 bytes, and restarting a timer costs far more than looking
    // at the clock), and the time counts from the last arrival when the timer runs out.
    QTimer m_replyTimer;
    int m_replyTimerMs = 0;
    QElapsedTimer m_lastArrival;
    bool m_replyDue = false;
    SettingsCapture m_capture;
    TcpLink m_tcp;
    bool m_lineViaTcp = false;
    LinkMode m_linkMode = LinkMode::CD;
    MonitorMode m_monitorMode = MonitorMode::MonitorOff;
    PendingData m_pendingData = PendingData::PendingNone;
    bool m_consoleOrigin = false;
    bool m_portOpenOk = false;
    int m_cpuPower = 1;
    int m_idleCounter = 0;
    bool m_idleDone = false;
    bool m_inPump = false;
    int m_waitDepth = 0;
    bool m_restoreHurried = false;
    bool m_halted = false;
};
