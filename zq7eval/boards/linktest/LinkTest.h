#pragma once

#include "linktest/LinkTestFigures.h"
#include "linktest/LinkTestSettings.h"
#include "linktest/PollRecord.h"
#include "linktest/ReceiveTimes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

class ModuleLink;

// The link test: polls the input board at an interval and counts its answers. A poll is
// answered when a contact report with its ID comes inside its answer window; the round trip
// runs from the moment the poll's last byte was written to the port until the report's last
// byte was read. A report after the window makes the poll late, never the answer of a later
// poll. It only listens to the link besides its own polls, so every report still reaches the
// input-board window as before.
class LinkTest : public QObject
{
    Q_OBJECT

public:
    enum class End
    {
        Completed,  // the count of polls is done
        Stopped,    // by the user, the window or the page
        PortClosed, // the port closed or the line dropped
    };
    Q_ENUM(End)

    explicit LinkTest(ModuleLink &link, QObject *parent = nullptr);

    // Starts a run, forgetting the last one; false (and nothing sent) when the port is closed.
    bool start(const LinkTestSettings &settings);
    // Ends a run at once; a poll still waiting for its answer counts as lost.
    void stop();
    bool isRunning() const { return m_running; }

    const LinkTestSettings &settings() const { return m_settings; }
    const std::vector<PollRecord> &polls() const { return m_polls; }
    LinkTestFigures figures() const { return figuresOf(m_polls); }

signals:
    void started();
    // A poll was written (a new record) or its outcome settled.
    void pollChanged(int index);
    void finished(LinkTest::End end);

private:
    void pollTick();
    void onBytesSent(const QByteArray &bytes);
    void onBytesRead(const QByteArray &bytes);
    void onBoardReport(quint8 idHigh, quint8 idLow, quint8 bits);
    void onLevelReply(int value);
    void answerWindowEnded();
    void settleWaiting(PollOutcome outcome);
    void settle(int index, PollOutcome outcome);
    int pollOfReport() const;
    void markLate(int index);
    bool allPollsWritten() const;
    void finishIfDone();
    void finish(End end);

    ModuleLink &m_link;
    LinkTestSettings m_settings;
    QByteArray m_pollWire; // the poll's bytes as they go out, CR LF included
    std::vector<PollRecord> m_polls;
    QTimer m_pollClock;
    QTimer m_answerWindow;
    QTimer m_lastPollTail;
    QElapsedTimer m_clock;
    ReceiveTimes m_receiveTimes;
    std::optional<int> m_waiting; // the poll inside its answer window
    std::optional<int> m_nextLevel;
    bool m_pollQueued = false;
    bool m_lineAfterPoll = false; // another line went out after the newest poll
    bool m_running = false;
};
