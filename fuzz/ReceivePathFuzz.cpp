// Arbitrary bytes from the serial line through the receive ring, the idle pump, the response
// parser, reply dispatch and the data-response handler, with the Air monitor's measurements and
// the input board's contact rule listening, in every monitor mode. After every pass the state
// the program keeps must still be one it could hold.

#include "FuzzCheck.h"

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "airmonitor/TimeScan.h"
#include "boards/BoardFrame.h"
#include "link/ModuleLink.h"
#include "link/SerialPort.h"
#include "module/CHPlan.h"
#include "module/ResponseTables.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// The first bytes of an input choose the situation; the rest is what the line delivers.
struct Situation
{
    static constexpr std::size_t Size = 9;

    explicit Situation(const std::uint8_t *h)
        : monitor(MonitorMode(h[0] % 3)), destination(h[0] & 0x04), measuring(h[0] & 0x08),
          consoleOrigin(h[0] & 0x10), modelPosition(h[1]),
          chunk(1 + h[2] % 64), boardId{h[3], h[4]}, timeMode(TimeScan::Mode(h[5] % 3)),
          sampleCount(TimeScan::MinSamples + h[6]), scanStart(h[7] % MeasurementData::Channels),
          scanEnd(h[8] % MeasurementData::Channels)
    {
    }

    MonitorMode monitor;
    bool destination;
    bool measuring;
    bool consoleOrigin;
    int modelPosition;
    int chunk;
    CommunicationId boardId;
    TimeScan::Mode timeMode;
    int sampleCount;
    int scanStart;
    int scanEnd;
};

const std::set<int> &tableStates()
{
    using P = ResponseParser;
    static const std::set<int> states{
        P::Idle,           P::CodeFirst,        P::CodeSecond,   P::EqualsSign,
        P::Classify,       P::DsSkipFirst,      P::DsSkipSecond, P::DataLengthHigh,
        P::DataLengthLow,  P::DataLengthDecode, P::DataCollect,  P::DcSkipFirst,
        P::DcSkipSecond,   P::DcLengthHigh,     P::DcLengthLow,  P::DcLengthDecode,
        P::DcCollect,      P::DcComplete,       P::PrLengthHigh, P::PrLengthLow,
        P::PrLengthDecode, P::PrCollect,        P::UiValue1,     P::UiValue2,
        P::UiValue3,       P::UiValue4,         P::UiDecode,     P::ValueFirst,
        P::ValueSecond,    P::ValueDecode};
    return states;
}

bool isLevel(int level)
{
    return level >= -255 && level <= 0;
}

// The objects of one run, as the main window wires them, without windows.
class ReceivePath
{
public:
    explicit ReceivePath(const Situation &s)
        : m_s(s), link(port), time(link, data), freq(link, data, plan, time)
    {
        plan.SetModelList(QStringLiteral("All"));
        plan.LoadModel(s.modelPosition % int(plan.ModelList().size()));
        link.setConsoleOrigin(s.consoleOrigin);
        link.setMonitorMode(s.monitor);
        time.setMode(s.timeMode);
        time.setSampleCount(s.sampleCount);
        QObject::connect(
            &link, &ModuleLink::boardReport, &link,
            [this](quint8 high, quint8 low, quint8 bits) { onBoardReport(high, low, bits); });
        if (s.measuring)
            startMeasurement();
    }

    void feed(const std::uint8_t *bytes, std::size_t size)
    {
        std::size_t at = 0;
        int passes = 0;
        while (at < size || link.ring().Count() > 0) {
            const std::size_t room = std::size_t(link.ring().freeEntries());
            const std::size_t piece = std::min({size - at, std::size_t(m_s.chunk), room});
            if (piece > 0) {
                link.receive(
                    QByteArray(reinterpret_cast<const char *>(bytes + at), qsizetype(piece)));
                at += piece;
            }
            for (int i = 0; i < m_s.chunk && link.ring().Count() > 0; ++i)
                pass();
            if (++passes % 8 == 0) {
                tick();
                checkMeasurements();
            }
        }
        checkMeasurements();
    }

private:
    void startMeasurement()
    {
        if (m_s.monitor == MonitorMode::MonitorTime) {
            time.start(QString::number(m_s.scanStart));
        } else {
            freq.selectSource(m_s.destination ? FreqScan::Source::Destination
                                              : FreqScan::Source::ThisStation);
            freq.start(QString::number(m_s.scanStart), QString::number(m_s.scanEnd));
        }
    }

    // What the measurement clocks would do between bytes.
    void tick()
    {
        if (freq.running() && freq.source() == FreqScan::Source::Destination)
            freq.requestAllChannels();
        if (time.running()) {
            time.tick();
            time.takeOneStep();
        }
    }

    void pass()
    {
        const bool dataModeBefore = link.dataMode();
        const int stateBefore = link.parser().ParserState();
        link.IdlePump();
        if (dataModeBefore)
            FUZZ_CHECK(link.parser().ParserState() == stateBefore);
        checkLink();
    }

    void checkLink() const
    {
        const ResponseParser &parser = link.parser();
        FUZZ_CHECK(tableStates().count(parser.ParserState()) == 1);
        FUZZ_CHECK(link.ring().Count() >= 0 && link.ring().Count() <= ReceiveRing::Size);
        const int kind = parser.ResponseKind();
        FUZZ_CHECK((kind >= 0 && kind < int(ResponseTables::ResponseTable.size())) ||
                   kind == ResponseTables::UnknownKind);
        FUZZ_CHECK(parser.DataPayload().size() <= 256);
        FUZZ_CHECK(parser.dcData().size() <= ResponseParser::DcStoreSize);
        FUZZ_CHECK(parser.prData().size() <= ResponseParser::PrStoreSize);
        FUZZ_CHECK(link.TxCount() >= 0 && link.TxCount() <= TxQueue::Slots);
    }

    // Levels are only ever stored for channels a measurement covers (a level reply during a
    // destination sweep still steps through the sweep's range); peaks never fall below the
    // level (nothing here clears them); samples land only at 1..N. A wrong store stays, so a
    // look every few rounds finds it.
    void checkMeasurements() const
    {
        const int minCh = plan.CurrentModel.MinCh;
        const int maxCh = plan.CurrentModel.MaxCh;
        const int low = std::min(m_s.scanStart, m_s.scanEnd);
        const int high = std::max(m_s.scanStart, m_s.scanEnd);
        for (int c = 0; c < MeasurementData::Channels; ++c) {
            const int level = data.LevelData[c];
            FUZZ_CHECK(isLevel(level) && isLevel(data.PeakData[c]));
            FUZZ_CHECK(data.PeakData[c] >= level);
            const bool inBand = c >= minCh && c <= maxCh;
            const bool inSweep = c >= low && c <= high;
            if (level != MeasurementData::Floor || data.PeakData[c] != MeasurementData::Floor)
                FUZZ_CHECK(inSweep || (m_s.destination && inBand));
        }
        FUZZ_CHECK(data.SampleIndex >= 1 && data.SampleIndex <= time.sampleCount());
        FUZZ_CHECK(data.TimeData[0] == MeasurementData::Floor);
        for (int i = 1; i < MeasurementData::Samples; ++i) {
            FUZZ_CHECK(isLevel(data.TimeData[i]));
            if (i > time.sampleCount())
                FUZZ_CHECK(data.TimeData[i] == MeasurementData::Floor);
        }
    }

    // The input board's rule: a report is the last data response's own bytes after kind 0x01,
    // and only a report for the board's ID changes its contacts.
    void onBoardReport(quint8 high, quint8 low, quint8 bits)
    {
        const QByteArray payload = link.parser().DataPayload();
        FUZZ_CHECK(payload.size() >= 4 && quint8(payload[0]) == BoardKindState);
        FUZZ_CHECK(quint8(payload[1]) == high && quint8(payload[2]) == low &&
                   quint8(payload[3]) == bits);
        if (!m_s.boardId.matches(high, low))
            return;
        m_inputBits = ByteToByteArray(bits);
        FUZZ_CHECK(ByteArrayToByte(m_inputBits) == bits);
        for (int i = 0; i < 8; ++i)
            FUZZ_CHECK(m_inputBits[i] <= 1);
    }

    const Situation &m_s;
    SerialPort port;
    ModuleLink link;
    CHPlan plan;
    MeasurementData data;
    TimeScan time;
    FreqScan freq;
    TByteArray m_inputBits{};
};

// A reply of kind RT or SN makes the program pause 200 or 100 ms on purpose; an input that
// carries one would only slow the search down without reaching anything new.
bool holdsPause(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray view =
        QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
    return view.contains("*RT=") || view.contains("*SN=");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    if (size < Situation::Size || holdsPause(bytes, size))
        return 0;
    const Situation situation(bytes);
    ReceivePath path(situation);
    path.feed(bytes + Situation::Size, size - Situation::Size);
    return 0;
}
