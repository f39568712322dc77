#include "GraphFile.h"

#include "DecimalText.h"
#include "GraphFileLayout.h"
#include "GraphFileStamp.h"

#include "module/CHPlan.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

namespace {

const QString ModelName = QStringLiteral("Model Name");
const QString UserText = QStringLiteral("User Text");
const QString Status = QStringLiteral("Status");
const QString RssiLevel = QStringLiteral("RSSI Level");
const QString FreqMode = QStringLiteral("FreqMode");
const QString TimeMode = QStringLiteral("TimeMode");
// What the reader of a graph file finds for a missing Value or PeakValue.
const QString MissingLevels = QStringLiteral("N");
// How an error names the bad pair of a level text.
const char *const ChannelUnit = QT_TRANSLATE_NOOP("GraphFile", "ﾁｬﾝﾈﾙ %1");
const char *const SampleUnit = QT_TRANSLATE_NOOP("GraphFile", "ｻﾝﾌﾟﾙ %1");

GraphFileError keyError(const IniFile &ini, const QString &section, const QString &key,
                        const QString &reason)
{
    return GraphFileError(GraphFile::tr("グラフデータファイル \"%1\" の [%2] %3: %4")
                              .arg(ini.path(), section, key, reason)
                              .toStdString());
}

int decimalText(const IniFile &ini, const QString &section, const QString &key, const QString &text)
{
    try {
        return decimalValue(text);
    } catch (const ConversionError &e) {
        throw keyError(ini, section, key, QString::fromStdString(e.what()));
    }
}

int decimalKey(const IniFile &ini, const QString &section, const QString &key)
{
    return decimalText(ini, section, key, ini.readString(section, key, QString()));
}

// Channels and samples outside the measurement arrays are refused before anything is stored.
void requireIndex(const IniFile &ini, const QString &key, int value, int last)
{
    if (value < 0 || value > last)
        throw keyError(ini, Status, key,
                       GraphFile::tr("%1 は 0～%2 の範囲外です。").arg(value).arg(last));
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// The level of pair `pair` of a level text: two hexadecimal digits, negated.
int pairLevel(const IniFile &ini, const QString &key, const QString &text, int pair,
              const QString &what)
{
    const QString digits = text.mid(2 * qsizetype(pair), 2);
    if (digits.size() != 2 || !isHexDigit(digits[0]) || !isHexDigit(digits[1]))
        throw keyError(
            ini, RssiLevel, key,
            GraphFile::tr("%1 の値 '%2' は2桁の16進数ではありません。").arg(what, digits));
    return -digits.toInt(nullptr, 16);
}

// Reads the level text of `key` pair by pair for indexes first to last, storing each level
// before the next pair is read.
void readLevels(const IniFile &ini, const QString &key, int first, int last, const char *unit,
                const std::function<void(int, int)> &store)
{
    const QString text = ini.readString(RssiLevel, key, MissingLevels);
    const QString unitText = GraphFile::tr(unit);
    for (int i = first; i <= last; ++i)
        store(i, pairLevel(ini, key, text, i - first, unitText.arg(i)));
}

// Levels lie between -255 and 0, so each takes exactly two digits.
template <std::size_t N> QString levelText(const std::array<qint32, N> &levels, int first, int last)
{
    QString text;
    for (int i = first; i <= last; ++i)
        text += QStringLiteral("%1").arg(-levels[i], 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QByteArray fileBytes(const QString &path)
{
    if (std::optional<QByteArray> bytes = IniFile::fileBytes(path))
        return *std::move(bytes);
    throw IniFileError(GraphFile::tr("%1 を読み込めません。").arg(path).toStdString());
}

void writeHeader(IniFile &ini, const GraphFileTexts &texts, const QString &mode)
{
    ini.writeString(ModelName, QStringLiteral("Name"), QStringLiteral("Main"));
    ini.writeInteger(ModelName, QStringLiteral("Number"), texts.Number);
    ini.writeString(UserText, QStringLiteral("Text1"), texts.Text1);
    ini.writeString(UserText, QStringLiteral("Text2"), texts.Text2);
    ini.writeString(Status, QStringLiteral("Mode"), mode);
}

} // namespace

GraphFile::GraphFile(MeasurementData &data, CHPlan &plan) : m_data(data), m_plan(plan) {}

void GraphFile::save(const QString &path, Kind kind, const GraphFileTexts &texts) const
{
    IniFile ini(path);
    write(ini, kind, texts);
    ini.updateFile();
}

void GraphFile::write(IniFile &ini, Kind kind, const GraphFileTexts &texts) const
{
    if (kind == Kind::Freq)
        writeFreq(ini, texts);
    else
        writeTime(ini, texts);
}

void GraphFile::writeFreq(IniFile &ini, const GraphFileTexts &texts) const
{
    const int minCh = m_plan.CurrentModel.MinCh;
    const int maxCh = m_plan.CurrentModel.MaxCh;
    writeHeader(ini, texts, FreqMode);
    ini.writeInteger(Status, QStringLiteral("MinCh"), minCh);
    ini.writeInteger(Status, QStringLiteral("MaxCh"), maxCh);
    ini.writeString(Status, QStringLiteral("StartCh"), texts.StartCh);
    ini.writeString(Status, QStringLiteral("EndCh"), texts.EndCh);
    ini.writeString(RssiLevel, QStringLiteral("Value"), levelText(m_data.LevelData, minCh, maxCh));
    ini.writeString(RssiLevel, QStringLiteral("PeakValue"),
                    levelText(m_data.PeakData, minCh, maxCh));
}

// The samples are written from MinTm on, the index the reader gives the first pair, so that a
// file loaded and written back keeps every sample at its index.
void GraphFile::writeTime(IniFile &ini, const GraphFileTexts &texts) const
{
    const int maxTm = qBound(0, texts.MaxTm, MeasurementData::Samples - 1);
    writeHeader(ini, texts, TimeMode);
    ini.writeInteger(Status, QStringLiteral("MinTm"), m_minTm);
    ini.writeInteger(Status, QStringLiteral("MaxTm"), texts.MaxTm);
    ini.writeString(Status, QStringLiteral("Channel"), texts.Channel);
    ini.writeString(RssiLevel, QStringLiteral("Value"), levelText(m_data.TimeData, m_minTm, maxTm));
}

// The file is written back in the program's layout only when that changes nothing but the
// layout, and only when nobody has changed it since it was read: opening a file never loses a
// line of it, nor what another program (zq7scan on the same file) wrote meanwhile.
GraphFile::Kind GraphFile::load(const QString &path, Kind shown, GraphLoadSteps &steps)
{
    const std::optional<GraphFileStamp> read = GraphFileStamp::of(path);
    const QByteArray bytes = fileBytes(path);
    const IniFile ini(path, bytes);
    const Kind kind = loadFrom(ini, shown, steps);
    // Read again rather than copied: a copy of an IniFile shares what the writes change.
    IniFile rewritten(path, bytes);
    write(rewritten, kind, steps.shownTexts());
    if (GraphFileLayout::onlyLayoutDiffers(bytes, rewritten) && read &&
        GraphFileStamp::of(path) == read)
        rewritten.updateFile();
    return kind;
}

GraphFile::Kind GraphFile::loadBytes(const QString &name, const QByteArray &bytes, Kind shown,
                                     GraphLoadSteps &steps)
{
    const IniFile ini(name, bytes);
    return loadFrom(ini, shown, steps);
}

GraphFile::Kind GraphFile::loadFrom(const IniFile &ini, Kind shown, GraphLoadSteps &steps)
{
    const int position = modelPosition(ini);
    steps.fileChosen(QFileInfo(ini.path()).completeBaseName());
    steps.userTextsRead(ini.readString(UserText, QStringLiteral("Text1"), QString()),
                        ini.readString(UserText, QStringLiteral("Text2"), QString()));
    m_plan.selectPosition(position);
    steps.modelPositionRead(position);
    const QString mode = ini.readString(Status, QStringLiteral("Mode"), QString());
    steps.measurementsStopped();
    if (mode == FreqMode) {
        loadFreqStatus(ini, steps);
        loadLevels(ini, steps);
        return Kind::Freq;
    }
    if (mode == TimeMode) {
        loadSamples(ini, loadTimeStatus(ini, steps), steps);
        return Kind::Time;
    }
    // A file of neither mode gives its levels to the graph that was already shown.
    if (shown == Kind::Freq)
        loadLevels(ini, steps);
    else
        loadSamples(ini, steps.shownTexts().MaxTm, steps);
    return shown;
}

// A position outside the model list would leave the charts without a model: such a file is
// refused before anything the user sees has changed.
int GraphFile::modelPosition(const IniFile &ini) const
{
    const int number = ini.readInteger(ModelName, QStringLiteral("Number"), -1);
    if (!m_plan.isPosition(number))
        throw keyError(ini, ModelName, QStringLiteral("Number"),
                       tr("%1 はﾓﾃﾞﾙ一覧の位置ではありません。").arg(number));
    return number;
}

void GraphFile::loadFreqStatus(const IniFile &ini, GraphLoadSteps &steps)
{
    steps.freqPageEntered();
    const int minCh = decimalKey(ini, Status, QStringLiteral("MinCh"));
    const int maxCh = decimalKey(ini, Status, QStringLiteral("MaxCh"));
    requireIndex(ini, QStringLiteral("MinCh"), minCh, MeasurementData::Channels - 1);
    requireIndex(ini, QStringLiteral("MaxCh"), maxCh, MeasurementData::Channels - 1);
    m_plan.CurrentModel.MinCh = minCh;
    m_plan.CurrentModel.MaxCh = maxCh;
    steps.channelRangeRead(minCh, maxCh);
    const QString startCh = ini.readString(Status, QStringLiteral("StartCh"), QString());
    const QString endCh = ini.readString(Status, QStringLiteral("EndCh"), QString());
    steps.channelTextsRead(startCh, endCh);
    m_data.ScanStart = decimalText(ini, Status, QStringLiteral("StartCh"), startCh);
    m_data.ScanEnd = decimalText(ini, Status, QStringLiteral("EndCh"), endCh);
    steps.freqTitlesDue();
}

int GraphFile::loadTimeStatus(const IniFile &ini, GraphLoadSteps &steps)
{
    steps.timePageEntered();
    const int minTm = decimalKey(ini, Status, QStringLiteral("MinTm"));
    const int maxTm = decimalKey(ini, Status, QStringLiteral("MaxTm"));
    requireIndex(ini, QStringLiteral("MinTm"), minTm, MeasurementData::Samples - 1);
    requireIndex(ini, QStringLiteral("MaxTm"), maxTm, MeasurementData::Samples - 1);
    m_minTm = minTm;
    steps.sampleRangeRead(minTm, maxTm);
    const QString channel = ini.readString(Status, QStringLiteral("Channel"), QString());
    steps.measuringChannelRead(channel);
    steps.timeTitlesDue(decimalText(ini, Status, QStringLiteral("Channel"), channel));
    return maxTm;
}

void GraphFile::loadLevels(const IniFile &ini, GraphLoadSteps &steps)
{
    const int minCh = m_plan.CurrentModel.MinCh;
    const int maxCh = m_plan.CurrentModel.MaxCh;
    readLevels(ini, QStringLiteral("Value"), minCh, maxCh, ChannelUnit, [&](int c, int level) {
        m_data.setLevel(c, level);
        steps.levelRead(c, level);
    });
    readLevels(ini, QStringLiteral("PeakValue"), minCh, maxCh, ChannelUnit, [&](int c, int level) {
        m_data.PeakData[c] = level;
        steps.peakRead(c, level);
    });
}

void GraphFile::loadSamples(const IniFile &ini, int lastIndex, GraphLoadSteps &steps)
{
    readLevels(ini, QStringLiteral("Value"), m_minTm, qMin(lastIndex, MeasurementData::Samples - 1),
               SampleUnit, [&](int i, int level) {
                   m_data.TimeData[i] = level;
                   steps.sampleRead(i, level);
               });
}
