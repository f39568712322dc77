/*
 * Checks how GraphFile saves measurements to frequency (AMF) and time (AMT) graph files, loads
 * them back, and decides whether a loaded file may be rewritten. A load reads the file, reports
 * its progress through GraphLoadSteps, and fills the MeasurementData and CHPlan that the test
 * fixture shares with it. RecordedSteps keeps the order of those reports and the texts, which save
 * takes back to write the same file. Levels are stored as two hex digits of the negated dBm value,
 * so "5A" is -90 and "8C" is the floor, -140. Comparisons of whole files are made on bytes, since
 * encoding and line ends are part of what is checked.
 */
#include "airmonitor/GraphFile.h"
#include "module/CHPlan.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// ZQ7_SOURCE_DIR must name the source tree; when it is unset the path starts at "/tests" and the
// fixtures are not found.
QString fixture(const QString &name)
{
    return qEnvironmentVariable("ZQ7_SOURCE_DIR") + "/tests/fixtures/graphfiles/" + name;
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison proves
// something only when the file is known to exist; the tests that copy fixtures assert the copy
// first.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces any earlier content. The file is closed on return, so its size and time on disk are
// final for the caller. ASSERT_TRUE needs a void function and leaves only this helper, not the
// test that called it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every step the forms would be told, in order, and the texts they would show afterwards.
class RecordedSteps : public GraphLoadSteps
{
public:
    void fileChosen(const QString &name) override { log("file " + name); }
    void userTextsRead(const QString &memo, const QString &date) override
    {
        shown.Text1 = memo;
        shown.Text2 = date;
        log("texts");
    }
    void modelPositionRead(int position) override
    {
        shown.Number = position;
        log(QString("position %1").arg(position));
    }
    void measurementsStopped() override { log("stopped"); }
    void freqPageEntered() override { log("freq page"); }
    // Only logged: a channel range goes to the plan and the scan limits, where the tests look for
    // it, and not into the texts.
    void channelRangeRead(int minCh, int maxCh) override
    {
        log(QString("channels %1..%2").arg(minCh).arg(maxCh));
    }
    void channelTextsRead(const QString &startCh, const QString &endCh) override
    {
        shown.StartCh = startCh;
        shown.EndCh = endCh;
        log("channel texts");
    }
    void freqTitlesDue() override { log("freq titles"); }
    void timePageEntered() override { log("time page"); }
    void sampleRangeRead(int minTm, int maxTm) override
    {
        // Just the upper end is kept among the texts; the lower end is asked from GraphFile itself
        // through MinTm().
        shown.MaxTm = maxTm;
        log(QString("samples %1..%2").arg(minTm).arg(maxTm));
    }
    void measuringChannelRead(const QString &channel) override
    {
        shown.Channel = channel;
        log("channel");
    }
    void timeTitlesDue(int channel) override { log(QString("time titles %1").arg(channel)); }
    // Levels, peaks and samples are counted, not logged. The step lists stay short, and for a
    // damaged file the count tells how many values were accepted before the bad one.
    void levelRead(int, int) override { ++levels; }
    void peakRead(int, int) override { ++peaks; }
    void sampleRead(int, int) override { ++samples; }
    // Stands in for the text boxes of the forms: it gives back what the steps above stored, so a
    // file can be saved from what was loaded.
    GraphFileTexts shownTexts() const override { return shown; }

    void log(const QString &step) { steps << step; }

    QStringList steps;
    GraphFileTexts shown;
    int levels = 0;
    int peaks = 0;
    int samples = 0;
};

// A graph file of the "Japan" list, whose position 3 is a 1216 MHz model (channels 2 to 20).
class GraphFileTest : public testing::Test
{
protected:
    GraphFileTest()
    {
        // The list comes first, because the position given to LoadModel is a place in the selected
        // list.
        plan.SetModelList(QStringLiteral("Japan"));
        plan.LoadModel(0);
    }

    QString tempPath(const QString &name) const { return dir.filePath(name); }

    GraphFile::Kind load(const QString &path, GraphFile::Kind shown = GraphFile::Kind::Freq)
    {
        return file.load(path, shown, steps);
    }

    QTemporaryDir dir;
    // Held by pointer so that a test can swap in fresh data. The member file stays bound to the
    // first object, so after a swap a new GraphFile must be made, as the test of damaged files
    // does.
    std::unique_ptr<MeasurementData> data = std::make_unique<MeasurementData>();
    CHPlan plan;
    // Declared after data and plan because members are initialised in order of declaration and
    // this one takes both.
    GraphFile file{*data, plan};
    RecordedSteps steps;
};

TEST_F(GraphFileTest, FreshFrequencyGraphOfA434MHzModelIsWrittenInTheFileLayout)
{
    plan.SetModelList(QStringLiteral("USA"));
    plan.LoadModel(0);
    GraphFileTexts texts;
    texts.Number = 0;
    texts.Text1 = QStringLiteral("屋上 ｱﾝﾃﾅ");
    texts.Text2 = QStringLiteral("2026/12/16 9:05:00");
    texts.StartCh = QStringLiteral("0");
    texts.EndCh = QStringLiteral("63");
    file.save(tempPath("fresh.AMF"), GraphFile::Kind::Freq, texts);

    // Nothing has been measured, so each of the 64 channels is written as "8C", the floor of -140
    // dBm, for the levels and the peaks alike.
    const QString pairs = QString("8C").repeated(64);
    const QString expected = "[Model Name]\r\nName=Main\r\nNumber=0\r\n\r\n"
                             "[User Text]\r\nText1=屋上 ｱﾝﾃﾅ\r\nText2=2026/12/16 9:05:00\r\n\r\n"
                             "[Status]\r\nMode=FreqMode\r\nMinCh=0\r\nMaxCh=63\r\nStartCh=0\r\n"
                             "EndCh=63\r\n\r\n[RSSI Level]\r\nValue=" +
                             pairs + "\r\nPeakValue=" + pairs + "\r\n\r\n";
    // The Japanese memo is stored in CP932, so the expected text is converted before the bytes are
    // compared.
    EXPECT_EQ(bytesOf(tempPath("fresh.AMF")), TextEncoding::toCp932(expected));
}

// The fixtures are written by hand from the file tables; our writer must give the same bytes.
TEST_F(GraphFileTest, HandWrittenFilesLoadAndAreWrittenBackByteForByte)
{
    const struct
    {
        const char *name;
        GraphFile::Kind kind;
    } cases[] = {{"handwritten.AMF", GraphFile::Kind::Freq},
                 {"handwritten.AMT", GraphFile::Kind::Time}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = tempPath(c.name);
        // QFile::copy does not overwrite an existing file.
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(fixture(c.name), copy));
        RecordedSteps fresh;
        // Assigned rather than replaced by a new object, because the load helper passes this same
        // member to GraphFile.
        steps = fresh;
        // The page shown is set to the other kind on purpose: the kind returned must come from the
        // file, not from the page.
        const GraphFile::Kind shown =
            c.kind == GraphFile::Kind::Freq ? GraphFile::Kind::Time : GraphFile::Kind::Freq;
        EXPECT_EQ(load(copy, shown), c.kind);
        // The fixture is already in the program's layout, so the load must leave its copy
        // unchanged.
        EXPECT_EQ(bytesOf(copy), bytesOf(fixture(c.name)));

        const QString ours = tempPath(QString("ours-") + c.name);
        file.save(ours, c.kind, steps.shownTexts());
        EXPECT_EQ(bytesOf(ours), bytesOf(fixture(c.name)));
    }
}

TEST_F(GraphFileTest, FrequencyFileSetsTheModelRangeAndLevelsOfItsChannels)
{
    // The value -1 marks entries that the load has not touched; channels 1 and 21, just outside
    // the file's range, must still hold it at the end.
    data->LevelData.fill(-1);
    data->PeakData.fill(-1);
    ASSERT_EQ(load(fixture("handwritten.AMF"), GraphFile::Kind::Time), GraphFile::Kind::Freq);
    EXPECT_EQ(steps.steps,
              (QStringList{"file handwritten", "texts", "position 3", "stopped", "freq page",
                           "channels 2..20", "channel texts", "freq titles"}));
    EXPECT_EQ(steps.shown.Text1, QStringLiteral("ｱﾝﾃﾅ 北側"));
    EXPECT_EQ(plan.selectedPosition(), 3);
    EXPECT_EQ(plan.CurrentModel.MinCh, 2);
    EXPECT_EQ(plan.CurrentModel.MaxCh, 20);
    EXPECT_EQ(data->ScanStart, 2);
    EXPECT_EQ(data->ScanEnd, 20);
    // Channels 2 to 20 are 19 values. The first pair belongs to MinCh and not to channel 0, so
    // LevelData[2] takes it.
    EXPECT_EQ(steps.levels, 19);
    EXPECT_EQ(steps.peaks, 19);
    EXPECT_EQ(data->LevelData[2], -0x5F);
    EXPECT_EQ(data->LevelData[8], -0x50);
    EXPECT_EQ(data->LevelData[20], -0x8C);
    EXPECT_EQ(data->PeakData[2], -0x5A);
    EXPECT_EQ(data->LevelData[1], -1) << "channels outside the file's range stay";
    EXPECT_EQ(data->PeakData[21], -1);
}

// The file has no way to say "not measured": such a channel is saved as the floor, never as the
// level an earlier sweep gave it; a level loaded from a file is a reading again.
TEST_F(GraphFileTest, ChannelNotMeasuredIsSavedAsTheFloorAndALoadedLevelIsAReading)
{
    plan.SetModelList(QStringLiteral("USA"));
    plan.LoadModel(0);
    data->setLevel(0, -0x5A);
    data->setLevel(1, -0x5B);
    // Channel 1 had -91, which must not reach the file. The expected "5A8C8C" is channel 0 at -90,
    // channel 1 as the floor, and channel 2, which never had a level.
    data->markNotMeasured(1);
    file.save(tempPath("gap.AMF"), GraphFile::Kind::Freq, GraphFileTexts());
    EXPECT_TRUE(bytesOf(tempPath("gap.AMF")).contains("\r\nValue=5A8C8C"));

    // Marked on purpose before the load: a value for channel 8 must remove the mark as well as set
    // the level, or reading() would still return nothing.
    data->markNotMeasured(8);
    // The fixture's position 3 is meant for the "Japan" list, so the list is switched back before
    // the load.
    plan.SetModelList(QStringLiteral("Japan"));
    load(fixture("handwritten.AMF"));
    EXPECT_EQ(data->reading(8), -0x50);
}

TEST_F(GraphFileTest, TimeFileGivesItsFirstPairToIndexZero)
{
    ASSERT_EQ(load(fixture("handwritten.AMT")), GraphFile::Kind::Time);
    // The first four steps are common to both kinds of file, so only those from the page on are
    // compared.
    EXPECT_EQ(steps.steps.mid(4),
              (QStringList{"time page", "samples 0..30", "channel", "time titles 9"}));
    // Samples 0 to 30 are 31 values. Index 0 takes the first pair, "8C", and index 31, the first
    // one past the range, keeps the floor.
    EXPECT_EQ(steps.samples, 31);
    EXPECT_EQ(data->TimeData[0], -0x8C);
    EXPECT_EQ(data->TimeData[1], -0x5A);
    EXPECT_EQ(data->TimeData[30], -0x5D);
    EXPECT_EQ(data->TimeData[31], MeasurementData::Floor);
}

TEST_F(GraphFileTest, OverwritingATimeFileWithFrequencyDataKeepsItsTimeKeys)
{
    const QString path = tempPath("both.AMT");
    ASSERT_TRUE(QFile::copy(fixture("handwritten.AMT"), path));
    GraphFileTexts texts;
    texts.Number = 0;
    texts.StartCh = "7";
    texts.EndCh = "46";
    // The frequency keys join the "Status" section after the time keys, and Mode alone changes its
    // value. Channels 7 to 46 are 40 pairs, so Value is 80 digits long.
    file.save(path, GraphFile::Kind::Freq, texts);

    const IniFile ini(path);
    EXPECT_EQ(ini.keys("Status"), (QStringList{"Mode", "MinTm", "MaxTm", "Channel", "MinCh",
                                               "MaxCh", "StartCh", "EndCh"}));
    EXPECT_EQ(ini.readString("Status", "Mode", {}), "FreqMode");
    EXPECT_EQ(ini.readString("Status", "MaxTm", {}), "30");
    EXPECT_EQ(ini.readString("Status", "Channel", {}), "9");
    EXPECT_EQ(ini.readString("Status", "MinCh", {}), "7");
    EXPECT_EQ(ini.readString("RSSI Level", "Value", {}).size(), 2 * 40);
}

// Line ends, empty lines and spaces around "=" are the layout alone: such a file is written back
// in the program's layout.
TEST_F(GraphFileTest, LoadingRewritesTheFileInTheProgramsLayout)
{
    const QString path = tempPath("edited.AMT");
    // Mixes LF with CRLF, spaces around "=", extra and absent empty lines, and a last line without
    // an end. Number stands before Name to show that the order of the keys is kept.
    writeBytes(path, "[Model Name]\nNumber = 1\r\nName=Main\r\n"
                     "[User Text]\r\nText1=\nText2=\r\n\r\n\r\n[Status]\r\n"
                     "Mode=TimeMode\r\nMinTm =5\r\nMaxTm=12\r\nChannel = 8\r\n[RSSI Level]\r\n"
                     "Value=  5A5B5C5D5E5F6061");
    ASSERT_EQ(load(path), GraphFile::Kind::Time);
    // Eight pairs cover samples 5 to 12: "5A" belongs to index 5, the file's MinTm, and "61" to
    // index 12.
    EXPECT_EQ(data->TimeData[5], -0x5A);
    EXPECT_EQ(data->TimeData[12], -0x61);
    EXPECT_EQ(file.MinTm(), 5);
    // Written back from MinTm on, so the samples keep their indexes at the next load.
    EXPECT_EQ(bytesOf(path), "[Model Name]\r\nNumber=1\r\nName=Main\r\n\r\n[User Text]\r\n"
                             "Text1=\r\nText2=\r\n\r\n[Status]\r\n"
                             "Mode=TimeMode\r\nMinTm=5\r\nMaxTm=12\r\nChannel=8\r\n\r\n"
                             "[RSSI Level]\r\nValue=5A5B5C5D5E5F6061\r\n\r\n");
}

// Writing such a file back would change what it holds: it loads, and stays byte for byte.
TEST_F(GraphFileTest, FileWhoseWriteBackWouldChangeMoreThanItsLayoutIsLeftUntouched)
{
    const QByteArray handwritten = bytesOf(fixture("handwritten.AMT"));
    // Each case is the valid file with one change, so a failure points to that change alone. The
    // text to replace has to occur in the fixture; otherwise the case would test the unchanged
    // file.
    const auto edited = [&](const char *from, const char *to) {
        return QByteArray(handwritten).replace(from, to);
    };
    // Each entry holds something that a rewrite would lose or alter: its encoding, the case of its
    // digits, a comment, a stray line, a second value for a key, or spaces that may belong to a
    // text.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a memo in UTF-8", bytesOf(fixture("utf8-memo.AMT"))},
        {"lower-case digits", edited("Value=8C5A61", "Value=8c5a61")},
        {"a key the program would add", edited("Text2=", "Date=")},
        {"a comment line", edited("[Status]\r\n", "[Status]\r\n; measured on the roof\r\n")},
        {"a comment before the first section", "; roof, north side\r\n" + handwritten},
        {"an item before the first section", "Operator=Sato\r\n" + handwritten},
        {"a line without \"=\"", edited("[Status]\r\n", "[Status]\r\nroof antenna\r\n")},
        {"a repeated key", edited("Channel=9\r\n", "Channel=9\r\nChannel=12\r\n")},
        {"spaces before a memo", edited("Text1=", "Text1=  ")},
        {"spaces after a memo", edited("\r\nText2=", "  \r\nText2=")},
        {"spaces after a value", edited("Channel=9", "Channel=9  ")},
        {"spaces inside a section name", edited("[Status]", "[ Status ]")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = tempPath("kept.AMT");
        writeBytes(path, c.bytes);
        steps = RecordedSteps();
        ASSERT_EQ(load(path), GraphFile::Kind::Time);
        // The values must still arrive in full: leaving the file alone is no refusal to load it.
        EXPECT_EQ(data->TimeData[1], -0x5A);
        EXPECT_EQ(data->TimeData[30], -0x5D);
        EXPECT_EQ(bytesOf(path), c.bytes);
    }
}

// Another program writes the file after it was read and before it would be written back.
class StepsThatChangeTheFile : public RecordedSteps
{
public:
    explicit StepsThatChangeTheFile(std::function<void()> change) : m_change(std::move(change)) {}
    // This step comes after the file has been read and before the load ends, so the change falls
    // between reading and writing back. The base class still records the step.
    void measurementsStopped() override
    {
        RecordedSteps::measurementsStopped();
        m_change();
    }

private:
    std::function<void()> m_change;
};

// A file that would be written back (its line ends are LF) is left with what the other program
// wrote: a change shows in the file's size or in its modification time.
TEST_F(GraphFileTest, FileChangedWhileLoadingIsNotWrittenBack)
{
    namespace fs = std::filesystem;
    const QByteArray handwritten = bytesOf(fixture("handwritten.AMT"));
    // LF line ends make a write-back due. With the fixture's own CRLF the file would be left alone
    // anyway, and the test would prove nothing.
    const QByteArray read = QByteArray(handwritten).replace("\r\n", "\n");
    // Each case leaves one sign of the change: "Channel=7" is as long as "Channel=9", so only the
    // time differs, while the added section changes the size and the old time is put back.
    const struct
    {
        const char *what;
        QByteArray written;
        bool keepTime;
    } cases[] = {
        {"same size, later time", QByteArray(read).replace("Channel=9", "Channel=7"), false},
        {"other size, same time", read + "[Other]\nKey=1\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = tempPath("shared.AMT");
        writeBytes(path, read);
        const fs::path onDisk(QFile::encodeName(path).toStdString());
        const fs::file_time_type readTime = fs::last_write_time(onDisk);
        StepsThatChangeTheFile changing([&] {
            writeBytes(path, c.written);
            // The time is set explicitly, two seconds on, so the result does not depend on how
            // finely the file system records times or on how fast the test runs.
            fs::last_write_time(onDisk, c.keepTime ? readTime : readTime + std::chrono::seconds(2));
        });
        ASSERT_EQ(file.load(path, GraphFile::Kind::Freq, changing), GraphFile::Kind::Time);
        // The load goes on with the content it had read; only the write-back is given up.
        EXPECT_EQ(data->TimeData[30], -0x5D);
        EXPECT_EQ(bytesOf(path), c.written);
    }
}

// Damaged files: the error names the file and the key; the load stops there, so what came
// before stays and nothing outside the measurement arrays is written.
TEST_F(GraphFileTest, DamagedFilesAreRefusedAtTheirFirstBadKey)
{
    // lastStep and the counts show where each load ended. For example, short-value.AMF stores
    // channels 2 to 19, which is 18 levels, and fails at channel 20; nonhex-peak.AMF has all 19
    // levels and the peaks of channels 2 to 6, five of them, before channel 7 stops it. The error
    // may be just a part of the message.
    const struct
    {
        const char *name;
        const char *error;
        const char *lastStep;
        int levels;
        int peaks;
        int samples;
    } cases[] = {
        {"missing-minch.AMF", "[Status] MinCh: '' は有効な整数値ではありません。", "freq page", 0,
         0, 0},
        {"nondecimal-maxch.AMF", "[Status] MaxCh: '2O'", "freq page", 0, 0, 0},
        {"range-beyond-arrays.AMF", "[Status] MaxCh: 80 は 0～79 の範囲外です。", "freq page", 0, 0,
         0},
        {"negative-minch.AMF", "[Status] MinCh: -1 は", "freq page", 0, 0, 0},
        {"nondecimal-startch.AMF", "[Status] StartCh: 'x'", "channel texts", 0, 0, 0},
        {"short-value.AMF", "[RSSI Level] Value: ﾁｬﾝﾈﾙ 20 の値 '' は2桁の16進数ではありません。",
         "freq titles", 18, 0, 0},
        {"nonhex-peak.AMF", "[RSSI Level] PeakValue: ﾁｬﾝﾈﾙ 7 の値 'G1'", "freq titles", 19, 5, 0},
        {"missing-peak.AMF", "[RSSI Level] PeakValue: ﾁｬﾝﾈﾙ 2 の値 'N'", "freq titles", 19, 0, 0},
        // Refused before any step: no box changes.
        {"missing-number.AMF", "[Model Name] Number: -1 はﾓﾃﾞﾙ一覧の位置ではありません。", "", 0, 0,
         0},
        {"number-beyond-list.AMF", "[Model Name] Number: 9", "", 0, 0, 0},
        {"samples-beyond-arrays.AMT", "[Status] MaxTm: 5001 は 0～5000 の範囲外です。", "time page",
         0, 0, 0},
        {"nondecimal-channel.AMT", "[Status] Channel: 'abc'", "channel", 0, 0, 0},
        {"missing-value.AMT", "[RSSI Level] Value: ｻﾝﾌﾟﾙ 0 の値 'N'", "time titles 9", 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tempPath(c.name);
        ASSERT_TRUE(QFile::copy(fixture(c.name), path));
        steps = RecordedSteps();
        // Fresh data and a GraphFile bound to it for each case, so that nothing accepted from one
        // damaged file carries over to the next. The plan is shared by the cases and goes back to
        // position 0 for the same reason.
        data = std::make_unique<MeasurementData>();
        GraphFile fresh(*data, plan);
        plan.LoadModel(0);
        const CurrentModelValues before = plan.CurrentModel;
        try {
            fresh.load(path, GraphFile::Kind::Freq, steps);
            // Reached only when no exception came. It records the failure without leaving the
            // test, so the remaining files are still tried.
            ADD_FAILURE() << "loaded";
        } catch (const GraphFileError &e) {
            const QString message = QString::fromStdString(e.what());
            EXPECT_TRUE(message.startsWith("グラフデータファイル \"" + path + "\" の "))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.error))) << message.toStdString();
        }
        const QString lastStep = steps.steps.isEmpty() ? QString() : steps.steps.last();
        EXPECT_EQ(lastStep, c.lastStep);
        EXPECT_EQ(steps.levels, c.levels);
        EXPECT_EQ(steps.peaks, c.peaks);
        EXPECT_EQ(steps.samples, c.samples);
        EXPECT_EQ(bytesOf(path), bytesOf(fixture(c.name))) << "a refused file is not rewritten";
        // These files fail at the range itself. Both ends must be accepted before either is used,
        // so the model's channels and MinTm stay as they were before the load.
        if (lastStep == "freq page" || lastStep == "time page") {
            EXPECT_EQ(plan.CurrentModel.MinCh, before.MinCh);
            EXPECT_EQ(plan.CurrentModel.MaxCh, before.MaxCh);
            EXPECT_EQ(fresh.MinTm(), 0);
        }
    }
}

TEST_F(GraphFileTest, BytesLoadIntoTheCoreWithoutWidgetsOrWriteBack)
{
    // The base class is used directly: its steps need no overriding, so a load can run without any
    // form behind it.
    GraphLoadSteps none;
    const QByteArray bytes = bytesOf(fixture("handwritten.AMF"));
    // The name serves only as a label here; the last check makes sure that no file was created
    // under it.
    EXPECT_EQ(file.loadBytes("memory.AMF", bytes, GraphFile::Kind::Time, none),
              GraphFile::Kind::Freq);
    EXPECT_EQ(data->PeakData[8], -0x4B);
    EXPECT_FALSE(QFile::exists("memory.AMF"));
}

// A device is no graph file: saving into /dev/full, or loading /dev/zero, ends with an error
// that names it (both read as endless zeros, so reading them first would never end).
TEST_F(GraphFileTest, DeviceIsRefusedWithAnErrorWhenSavingOrLoading)
{
    if (!QFileInfo::exists("/dev/full") || !QFileInfo::exists("/dev/zero"))
        GTEST_SKIP() << "no /dev/full or /dev/zero";
    GraphFileTexts texts;
    texts.Number = 0;
    texts.MaxTm = 30;
    // Catches IniFileError alone; an exception of another type would leave the lambda and fail the
    // test. The text "no error" makes a missing exception show up in the comparison.
    const auto error = [](const std::function<void()> &run) {
        try {
            run();
        } catch (const IniFileError &e) {
            return QString::fromStdString(e.what());
        }
        return QStringLiteral("no error");
    };
    for (const GraphFile::Kind kind : {GraphFile::Kind::Freq, GraphFile::Kind::Time})
        EXPECT_EQ(error([&] { file.save("/dev/full", kind, texts); }),
                  "/dev/full は通常のファイルではありません。");
    EXPECT_EQ(error([&] { load("/dev/zero"); }), "/dev/zero は通常のファイルではありません。");
    // The refusal comes before the first step, so even the file name is not reported.
    EXPECT_TRUE(steps.steps.isEmpty()) << "nothing shown changes";
}

} // namespace
