#include "link/ReplyWatch.h"

#include "module/ResponseTables.h"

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
    m_deadline = m_timeoutMs > 0 ? QDeadlineTimer(m_timeoutMs) : QDeadlineTimer::Forever;
}

bool ReplyWatch::expired() const
{
    return m_deadline.hasExpired();
}

QString ReplyWatch::giveUp()
{
    if (m_kind != ResponseTables::UnknownKind)
        m_late.insert(m_kind);
    m_deadline = QDeadlineTimer::Forever;
    return m_line;
}

bool ReplyWatch::isLate(int kind, bool awaiting) const
{
    return m_late.count(kind) > 0 && !(awaiting && kind == m_kind);
}

void ReplyWatch::clear()
{
    m_deadline = QDeadlineTimer::Forever;
    m_late.clear();
}
