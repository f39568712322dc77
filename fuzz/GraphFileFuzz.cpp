// Any bytes as a graph data file (.AMF or .AMT), loaded over either graph: it is taken or
// refused with GraphFileError, and whatever it holds, values land only on channels 0 to 79 and
// samples 0 to 5000, and the model range it sets stays inside the arrays.

#include "FuzzCheck.h"

#include "airmonitor/GraphFile.h"
#include "airmonitor/MeasurementData.h"
#include "module/CHPlan.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

class CheckedSteps : public GraphLoadSteps
{
public:
    void levelRead(int channel, int) override { FUZZ_CHECK(MeasurementData::isChannel(channel)); }
    void peakRead(int channel, int) override { FUZZ_CHECK(MeasurementData::isChannel(channel)); }
    void sampleRead(int index, int) override
    {
        FUZZ_CHECK(index >= 0 && index < MeasurementData::Samples);
    }
    void channelRangeRead(int minCh, int maxCh) override
    {
        FUZZ_CHECK(MeasurementData::isChannel(minCh) && MeasurementData::isChannel(maxCh));
    }
    void sampleRangeRead(int minTm, int maxTm) override
    {
        FUZZ_CHECK(minTm >= 0 && minTm < MeasurementData::Samples);
        FUZZ_CHECK(maxTm >= 0 && maxTm < MeasurementData::Samples);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    MeasurementData data;
    CHPlan plan;
    plan.SetModelList(QStringLiteral("All"));
    GraphFile file(data, plan);
    CheckedSteps steps;
    const auto shown = bytes[0] & 1 ? GraphFile::Kind::Time : GraphFile::Kind::Freq;
    try {
        file.loadBytes(QStringLiteral("fuzz.AMF"),
                       QByteArray(reinterpret_cast<const char *>(bytes + 1), qsizetype(size - 1)),
                       shown, steps);
    } catch (const GraphFileError &) {
        return 0;
    }
    FUZZ_CHECK(file.MinTm() >= 0 && file.MinTm() < MeasurementData::Samples);
    return 0;
}
