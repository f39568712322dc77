#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <set>

// Watches the line whose answer the transmit queue waits for. Once it has waited longer than
// the reply timeout the queue may go on without it; an answer that comes for it afterwards is
// known by its code, so it is never taken for the answer to a later line.
class ReplyWatch
{
public:
    static constexpr int DefaultTimeoutMs = 2000;

    // 0 waits for ever.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    // A line (with or without its CR LF) has been written and its answer is awaited.
    void lineSent(const QString &line);
    // The line sent last, without its CR LF.
    const QString &awaitedLine() const { return m_line; }
    // The awaited line has waited longer than the timeout.
    bool expired() const;
    // Gives up on the awaited line: its answer counts as late from now on. Returns the line.
    QString giveUp();
    // True when an answer of this response kind is the late answer of a line given up; while
    // a line with the same code is awaited, an answer is taken as that line's.
    bool isLate(int kind, bool awaiting) const;
    // An answer of this kind has come: a late one is expected no more.
    void answered(int kind) { m_late.erase(kind); }
    // The link was opened or closed: nothing is awaited, no answer is late.
    void clear();

private:
    QString m_line;
    int m_kind = 0;
    QDeadlineTimer m_deadline{QDeadlineTimer::Forever};
    std::set<int> m_late;
    int m_timeoutMs = DefaultTimeoutMs;
};
