#pragma once

#include "link/ReceiveRing.h"

#include <QByteArray>
#include <QString>

#include <array>

// What a parser step causes outside the parser; ModuleLink implements it.
class ParserEvents
{
public:
    virtual ~ParserEvents() = default;
    virtual void showResponse(const QString &text) = 0; // status bar panel 1
    virtual void showValue(const QString &text) = 0;    // status bar panel 2
    virtual void DispatchReply(int kind, int value) = 0;
    virtual void OnDataResponse(const QByteArray &payload) = 0;
    // An answer has been handled: ConsoleOrigin is cleared, and TxReady set when `linkReady`.
    virtual void answerHandled(bool linkReady) = 0;
    // A step failed: port buffers and ring are emptied, ConsoleOrigin cleared, TxReady set.
    virtual void recover() = 0;
};

// Recognises "*", a two-letter code, "=" and a value or a length-prefixed block, one ring entry
// per step, exactly as the idle pump feeds it.
class ResponseParser
{
public:
    static constexpr int DcStoreSize = 256;
    static constexpr int PrStoreSize = 152;

    // The parser's states under the numbers of its state table: each framing has a block of its
    // own (DS 10, DC 20, PR 30, UI 40, two-character values 90).
    enum State
    {
        Idle = 0,
        CodeFirst = 1,
        CodeSecond = 2,
        EqualsSign = 3,
        Classify = 4,
        DsSkipFirst = 10,
        DsSkipSecond = 11,
        DataLengthHigh = 12, // DR starts here
        DataLengthLow = 13,
        DataLengthDecode = 14,
        DataCollect = 15,
        DcSkipFirst = 20,
        DcSkipSecond = 21,
        DcLengthHigh = 22,
        DcLengthLow = 23,
        DcLengthDecode = 24,
        DcCollect = 25,
        DcComplete = 26,
        PrLengthHigh = 30,
        PrLengthLow = 31,
        PrLengthDecode = 32,
        PrCollect = 33,
        UiValue1 = 40,
        UiValue2 = 41,
        UiValue3 = 42,
        UiValue4 = 43,
        UiDecode = 44,
        ValueFirst = 90,
        ValueSecond = 91,
        ValueDecode = 92
    };

    State ParserState() const { return m_state; }
    int ResponseKind() const { return m_kind; }
    // The data of the last complete DS or DR response.
    QByteArray DataPayload() const;
    // The data of the last DC and PR responses, kept apart from DataPayload and bounded.
    QByteArray dcData() const;
    QByteArray prData() const;

    // Back to idle with nothing collected (port opened or closed).
    void reset();
    // Runs the row of the current state; the caller calls it only when a byte is waiting.
    void step(ReceiveRing &ring, ParserEvents &events);

    int ClassifyResponse(const QString &code, ParserEvents &events) const;
    // Reads the first n characters of text; throws ParseError for a number that is not hex.
    static int DecodeValue(const QString &code, const QString &text, int n, ParserEvents &events);

private:
    void runState(ReceiveRing &ring, ParserEvents &events);
    void appendTaken(ReceiveRing &ring, QString &text, State next);
    void startPayload(ParserEvents &events, State next);
    void afterClassify();
    void collectDataByte(ReceiveRing &ring, ParserEvents &events);
    void collectStoredByte(ReceiveRing &ring, ParserEvents &events, quint8 *store, int storeSize,
                           int &stored, State completeState);
    void finishValue(ParserEvents &events, int n);

    State m_state = Idle;
    QString m_code;
    QString m_valueText;
    int m_kind = 0;
    int m_payloadLength = 0;
    int m_payloadIndex = 0;
    int m_lastPayloadLength = 0;
    std::array<quint8, 256> m_dataPayload{};
    std::array<quint8, DcStoreSize> m_dcStore{};
    std::array<quint8, PrStoreSize> m_prStore{};
    int m_dcStored = 0;
    int m_prStored = 0;
};
