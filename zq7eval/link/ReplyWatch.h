#pragma once

#include <QString>

#include <set>

// Knows which line each answer belongs to. A line is awaited from its write until an answer
// completes it or it is given up; ModuleLink's reply timer decides when, this class only keeps
// the state, so nothing here reads the clock. A given-up line's answer may still come: until
// one answer of its code or one error answer has come, or the line has been quiet for a short
// time, the next line is held back (`holding`), so that answer cannot be taken for the next
// line's. An answer of a given-up line's code that comes even later while a line of another
// code is awaited is still known as late by its code.
class ReplyWatch
{
public:
    static constexpr int DefaultTimeoutMs = 2000;
    // Below this nearly every answer would come too late; 0 (for ever) is allowed.
    static constexpr int MinimumTimeoutMs = 100;
    // How long a line must stay quiet after a give-up before the next line goes.
    static constexpr int LateAnswerQuietMs = 500;

    enum class Owner
    {
        Awaited, // the answer to the awaited line
        Late,    // the answer to a line given up earlier: shown, and changes nothing
        Unasked  // nothing is awaited (a board's own report, a sender that went on)
    };

    // 0 waits for ever.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }

    // A line (with or without its CR LF) has been written and its answer is awaited.
    void lineSent(const QString &line);
    bool awaiting() const { return m_awaiting; }
    // The line sent last, without its CR LF.
    const QString &awaitedLine() const { return m_line; }
    // The response kind the awaited line is answered with (its own code).
    int awaitedKind() const { return m_kind; }

    // Whom an answer of this response kind belongs to.
    Owner ownerOf(int kind) const;
    // An answer of this kind has been handled; `completes` when it ended the awaited line.
    void answered(int kind, bool completes);

    // Gives up on the awaited line and holds the next line back for its answer. Returns it.
    QString giveUp();
    // The next line must wait: a given-up line's answer may still come.
    bool holding() const { return m_holding; }
    // The line stayed quiet after a give-up: the next line may go.
    void endHold() { m_holding = false; }
    // The awaited line is no longer waited for (a sender went on without its answer).
    void forgetAwaited() { m_awaiting = false; }

    // How long the reply timer runs from now, restarted by every arrival: the timeout while a
    // line is awaited, the quiet time while holding, 0 when nothing is waited for.
    int timerMs() const;

    // The link was opened or closed: nothing is awaited, no answer is late.
    void clear();

private:
    static bool isErrorAnswer(int kind);

    QString m_line;
    int m_kind = 0;
    bool m_awaiting = false;
    bool m_holding = false;
    int m_heldKind = 0;
    std::set<int> m_late;
    int m_timeoutMs = DefaultTimeoutMs;
};
