/*
 * Turns poll records into CSV text: `document` writes `header` once and then one `row` for each
 * record, in the order of the list.
 */
#include "linktest/LinkTestCsv.h"

namespace LinkTestCsv {

QByteArray header()
{
    return "poll,time,answered,late,rtt_ms,contacts,level_dbm\n";
}

QByteArray row(const PollRecord &poll)
{
    const bool answered = poll.outcome == PollOutcome::Answered;
    // A round trip or contact byte needs both the answered outcome and a value, or its field stays
    // empty; contacts 10 becomes "0A". The level is written whatever the outcome.
    QByteArrayList fields{
        QByteArray::number(poll.number),
        poll.sentUtc.toUTC().toString(Qt::ISODateWithMs).toLatin1(),
        answered ? "1" : "0",
        poll.outcome == PollOutcome::Late ? "1" : "0",
        answered && poll.rttMs ? QByteArray::number(*poll.rttMs, 'f', 1) : QByteArray(),
        answered && poll.contacts
            ? QByteArray::number(*poll.contacts, 16).toUpper().rightJustified(2, '0')
            : QByteArray(),
        poll.levelDbm ? QByteArray::number(*poll.levelDbm) : QByteArray(),
    };
    return fields.join(',') + "\n";
}

QByteArray document(const std::vector<PollRecord> &polls)
{
    QByteArray text = header();
    for (const PollRecord &poll : polls)
        text += row(poll);
    return text;
}

} // namespace LinkTestCsv
