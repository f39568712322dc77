// The rows zq7scan writes, read back from the file.
#include "zq7scan/CsvWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString frequency(int c)
{
    return QStringLiteral("433.%1").arg(c);
}

// A channel without a level (its line was lost or refused) has an empty level field, never a
// number that a reader of the file would take for a reading; each channel has its own time.
TEST(CsvWriterTest, ChannelWithoutALevelHasAnEmptyLevelField)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    {
        CsvWriter csv(path, QStringLiteral("sweep"));
        EXPECT_TRUE(csv.writeRows(7, 4, 6, frequency, [](int c) {
            return CsvWriter::Reading{c == 5 ? std::nullopt : std::optional<int>(-90 - c),
                                      qint64(c) * 1000};
        }));
    }
    EXPECT_EQ(bytesOf(path), "sweep,time,channel,frequency_mhz,level_dbm\n"
                             "7,1970-01-01T00:00:04.000Z,4,433.4,-94\n"
                             "7,1970-01-01T00:00:05.000Z,5,433.5,\n"
                             "7,1970-01-01T00:00:06.000Z,6,433.6,-96\n");
}

// An earlier file stays as it was until the run has its first rows, and no temporary file is
// left behind by a run that had none; appending adds rows under the one header.
TEST(CsvWriterTest, EarlierFileIsReplacedOnlyByRowsAndAppendingKeepsOneHeader)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    const auto level = [](int) { return CsvWriter::Reading{-80, 0}; };
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier rows\n");
    earlier.close();
    {
        CsvWriter csv(path, QStringLiteral("sample"));
        EXPECT_EQ(bytesOf(path), "earlier rows\n");
    }
    EXPECT_EQ(bytesOf(path), "earlier rows\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rows.csv"});
    {
        CsvWriter csv(path, QStringLiteral("sample"));
        ASSERT_TRUE(csv.writeRows(1, 3, 3, frequency, level));
    }
    {
        CsvWriter csv(path, QStringLiteral("sample"), OutputFile::Mode::Append);
        ASSERT_TRUE(csv.writeRows(2, 3, 3, frequency, level));
    }
    EXPECT_EQ(bytesOf(path), "sample,time,channel,frequency_mhz,level_dbm\n"
                             "1,1970-01-01T00:00:00.000Z,3,433.3,-80\n"
                             "2,1970-01-01T00:00:00.000Z,3,433.3,-80\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"rows.csv"});
}

// The same rows as JSON lines: numbers stay numbers, a missing level is null, no header.
TEST(CsvWriterTest, JsonLinesCarryTheSameRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.jsonl");
    {
        CsvWriter csv(path, QStringLiteral("sweep"), OutputFile::Mode::Replace,
                      CsvWriter::Format::JsonLines);
        EXPECT_TRUE(csv.writeRows(2, 4, 5, frequency, [](int c) {
            return CsvWriter::Reading{c == 5 ? std::nullopt : std::optional<int>(-94), 0};
        }));
    }
    EXPECT_EQ(bytesOf(path), "{\"sweep\":2,\"time\":\"1970-01-01T00:00:00.000Z\",\"channel\":4,"
                             "\"frequency_mhz\":433.4,\"level_dbm\":-94}\n"
                             "{\"sweep\":2,\"time\":\"1970-01-01T00:00:00.000Z\",\"channel\":5,"
                             "\"frequency_mhz\":433.5,\"level_dbm\":null}\n");
}

TEST(CsvWriterTest, FullDeviceFailsTheWriteWithItsCause)
{
    CsvWriter csv(QStringLiteral("/dev/full"), QStringLiteral("sweep"));
    EXPECT_FALSE(csv.writeRows(1, 0, 0, frequency, [](int) { return CsvWriter::Reading{}; }));
    EXPECT_EQ(csv.output().failure(), "cannot write /dev/full: No space left on device");
}

} // namespace
