#include "link/ReplyWatch.h"

#include "module/ResponseTables.h"

#include <algorithm>

namespace {

// The module answers a command with the command's own code: "@CH0A" with "*CH=0A".
int answerKindOf(const QString &line)
{
    if (!line.startsWith(QLatin1Char('@')) || line.size() < 3)
        return ResponseTables::UnknownKind;
    return ResponseTables::kindOf(line.mid(1, 2));
}

} // namespace

void ReplyWatch::lineSent(const QString &line)
{
    m_line = line.trimmed();
    m_kind = answerKindOf(m_line);
    m_awaiting = true;
}

bool ReplyWatch::isErrorAnswer(int kind)
{
    return kind == ResponseTables::KindER || kind == ResponseTables::KindIR;
}

// While holding, nothing newer than the given-up line is on the wire, so its code or an error
// answer is its answer. Later, only a code that no awaited line can be answered with tells.
ReplyWatch::Owner ReplyWatch::ownerOf(int kind) const
{
    if (m_holding && (kind == m_heldKind || isErrorAnswer(kind)))
        return Owner::Late;
    if (m_late.count(kind) > 0 && !(m_awaiting && kind == m_kind))
        return Owner::Late;
    return m_awaiting ? Owner::Awaited : Owner::Unasked;
}

void ReplyWatch::answered(int kind, bool completes)
{
    if (m_holding && (kind == m_heldKind || isErrorAnswer(kind)))
        m_holding = false;
    m_late.erase(kind);
    if (completes)
        m_awaiting = false;
}

QString ReplyWatch::giveUp()
{
    if (m_kind != ResponseTables::UnknownKind)
        m_late.insert(m_kind);
    m_awaiting = false;
    m_holding = true;
    m_heldKind = m_kind;
    return m_line;
}

int ReplyWatch::timerMs() const
{
    if (m_timeoutMs <= 0)
        return 0;
    if (m_awaiting)
        return m_timeoutMs;
    return m_holding ? std::min(m_timeoutMs, LateAnswerQuietMs) : 0;
}

void ReplyWatch::clear()
{
    m_awaiting = false;
    m_holding = false;
    m_late.clear();
}
