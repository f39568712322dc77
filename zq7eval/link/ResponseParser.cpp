/*
 * Turns the bytes in the receive ring into module answers, advancing one state per call of step().
 * The shared start of an answer, "*", two code characters and "=", leads to Classify, where the
 * kind selects the framing that follows. Values go through DecodeValue() to DispatchReply(), while
 * blocks are collected by count, and DS and DR blocks go on to OnDataResponse(). A standard
 * exception thrown on the way ends in step(), which resets the parser and calls recover().
 */
#include "link/ResponseParser.h"

#include "module/ResponseTables.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

class ParseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

QChar asChar(quint16 entry)
{
    return QChar(entry & 0xFF);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Works from the left: "1F" gives 1, then 1 * 16 + 15 = 31. Empty text gives 0, and a character
// that is no hexadecimal digit throws, which abandons the answer in step().
int hexValue(const QString &digits)
{
    int value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            throw ParseError("not a hexadecimal value: " + digits.toStdString());
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

QByteArray ResponseParser::DataPayload() const
{
    // The length is m_lastPayloadLength because m_payloadLength is reused by DC and PR blocks. The
    // result is a copy, so the next block cannot change it.
    return QByteArray(reinterpret_cast<const char *>(m_dataPayload.data()), m_lastPayloadLength);
}

QByteArray ResponseParser::dcData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_dcStore.data()), m_dcStored);
}

QByteArray ResponseParser::prData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_prStore.data()), m_prStored);
}

void ResponseParser::reset()
{
    m_state = Idle;
    m_code.truncate(0);
    m_valueText.truncate(0);
    m_payloadIndex = 0;
}

void ResponseParser::step(ReceiveRing &ring, ParserEvents &events)
{
    try {
        runState(ring, events);
    } catch (const std::exception &) {
        // The parser is idle again before recover() runs, so what follows is searched for a new
        // "*". m_kind keeps its last value.
        reset();
        events.recover();
    }
}

int ResponseParser::ClassifyResponse(const QString &code, ParserEvents &events) const
{
    events.showResponse(QCoreApplication::translate("ResponseParser", "Response > %1").arg(code));
    return ResponseTables::kindOf(code);
}

// The sign of the row picks the reading: above 0 the text is looked up as a word, below 0 the
// result is NoWord, and 0 means a hexadecimal number. "1F" in the last case is shown as "$1Fh ( 31
// )".
int ResponseParser::DecodeValue(const QString &code, const QString &text, int n,
                                ParserEvents &events)
{
    const QString digits = text.size() == n ? text : text.left(n);
    const int row = ResponseTables::wordRowOf(code);
    if (row != 0) {
        events.showValue(QCoreApplication::translate("ResponseParser", "Value > %1").arg(digits));
        return row < 0 ? ResponseTables::NoWord : ResponseTables::LookupWord(row, digits);
    }
    const int value = hexValue(digits);
    events.showValue(QCoreApplication::translate("ResponseParser", "Value > $%1h ( %2 )")
                         .arg(digits, QString::number(value)));
    return value;
}

// Each state takes at most one ring entry. The Classify, decode and DcComplete states take none,
// so they can run without losing a byte of the answer.
void ResponseParser::runState(ReceiveRing &ring, ParserEvents &events)
{
    switch (m_state) {
    case Idle:
        m_code.truncate(0);
        m_valueText.truncate(0);
        m_payloadIndex = 0;
        // Bytes before a "*" are dropped here one by one, which is also how the parser finds its
        // place again after an abandoned answer.
        m_state = asChar(ring.TakeByte()) == QLatin1Char('*') ? CodeFirst : Idle;
        break;
    case CodeFirst:
        appendTaken(ring, m_code, CodeSecond);
        break;
    case CodeSecond:
        appendTaken(ring, m_code, EqualsSign);
        break;
    case EqualsSign:
        m_state = asChar(ring.TakeByte()) == QLatin1Char('=') ? Classify : Idle;
        break;
    case Classify:
        m_kind = ClassifyResponse(m_code, events);
        afterClassify();
        break;
    case DsSkipFirst:
    case DsSkipSecond:
    case DcSkipFirst:
    case DcSkipSecond:
        ring.TakeByte();
        // The next state is the current number plus one, so the states of a framing must stay
        // consecutive in the enum. DsSkipSecond (11) leads to DataLengthHigh (12) in this way, and
        // UiValue4 (43) to UiDecode (44).
        m_state = State(m_state + 1);
        break;
    case DataLengthHigh:
    case DcLengthHigh:
    case PrLengthHigh:
        m_valueText.truncate(0);
        appendTaken(ring, m_valueText, State(m_state + 1));
        break;
    case DataLengthLow:
    case DcLengthLow:
    case PrLengthLow:
    case UiValue1:
    case UiValue2:
    case UiValue3:
    case UiValue4:
    case ValueFirst:
    case ValueSecond:
        appendTaken(ring, m_valueText, State(m_state + 1));
        break;
    case DataLengthDecode:
    case DcLengthDecode:
    case PrLengthDecode:
        startPayload(events, State(m_state + 1));
        break;
    case DataCollect:
        collectDataByte(ring, events);
        break;
    case DcCollect:
        collectStoredByte(ring, events, m_dcStore.data(), DcStoreSize, m_dcStored, DcComplete);
        break;
    // The block was already reported by collectStoredByte(); this state only leads back to Idle.
    case DcComplete:
        m_state = Idle;
        break;
    case PrCollect:
        collectStoredByte(ring, events, m_prStore.data(), PrStoreSize, m_prStored, Idle);
        break;
    case UiDecode:
        finishValue(events, 4);
        break;
    case ValueDecode:
        finishValue(events, 2);
        break;
    }
}

void ResponseParser::appendTaken(ReceiveRing &ring, QString &text, State next)
{
    text.append(asChar(ring.TakeByte()));
    m_state = next;
}

// Picks the first state of the framing by kind. DS skips two characters and then shares the length
// and data states of DR, so both end in collectDataByte(). After an unknown code the rest of the
// answer is dropped in Idle.
void ResponseParser::afterClassify()
{
    switch (m_kind) {
    case ResponseTables::KindDS:
        m_state = DsSkipFirst;
        break;
    case ResponseTables::KindDR:
        m_state = DataLengthHigh;
        break;
    case ResponseTables::KindDC:
        m_state = DcSkipFirst;
        break;
    case ResponseTables::KindPR:
        m_state = PrLengthHigh;
        break;
    case ResponseTables::KindUI:
        m_state = UiValue1;
        break;
    case ResponseTables::UnknownKind:
        m_state = Idle;
        break;
    default:
        m_state = ValueFirst;
        break;
    }
}

void ResponseParser::startPayload(ParserEvents &events, State next)
{
    // Read as hexadecimal, two characters give at most FF = 255, which fits the 256 entries of
    // m_dataPayload; collectDataByte() relies on that.
    m_payloadLength = DecodeValue(m_code, m_valueText, 2, events);
    m_payloadIndex = 0;
    m_valueText.truncate(0);
    // Only the store about to be filled is emptied, so the last PR data survives a DC answer and
    // the other way round.
    if (next == DcCollect)
        m_dcStored = 0;
    if (next == PrCollect)
        m_prStored = 0;
    m_state = next;
}

void ResponseParser::collectDataByte(ReceiveRing &ring, ParserEvents &events)
{
    // An empty block ends without touching the ring, since a byte taken now would belong to the
    // next answer.
    if (m_payloadLength == 0) {
        events.answerHandled(false);
        m_state = Idle;
        return;
    }
    m_dataPayload[m_payloadIndex++] = quint8(ring.TakeByte());
    if (m_payloadIndex < m_payloadLength)
        return;
    m_payloadIndex = 0;
    // Must be set before DataPayload() is called below, which takes its size from it.
    m_lastPayloadLength = m_payloadLength;
    m_state = Idle;
    events.OnDataResponse(DataPayload());
    events.answerHandled(true);
}

// DC and PR data are taken by count like DS and DR data but stored apart; what does not fit
// the store is taken and dropped.
void ResponseParser::collectStoredByte(ReceiveRing &ring, ParserEvents &events, quint8 *store,
                                       int storeSize, int &stored, State completeState)
{
    if (m_payloadLength == 0) {
        stored = 0;
        events.answerHandled(false);
        m_state = Idle;
        return;
    }
    const quint8 byte = quint8(ring.TakeByte());
    // The index counts all bytes of the block, `stored` only those kept: of 200 PR bytes the first
    // 152 are kept, and the other 48 are still taken so that the next answer starts at its own
    // "*".
    if (m_payloadIndex < storeSize)
        store[stored++] = byte;
    if (++m_payloadIndex < m_payloadLength)
        return;
    m_payloadIndex = 0;
    m_state = completeState;
    events.answerHandled(true);
}

void ResponseParser::finishValue(ParserEvents &events, int n)
{
    const int value = DecodeValue(m_code, m_valueText, n, events);
    // Idle is set before the reply is dispatched, so a handler finds the parser ready for the next
    // answer.
    m_state = Idle;
    events.DispatchReply(m_kind, value);
    m_valueText.truncate(0);
    events.answerHandled(true);
}
