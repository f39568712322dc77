// The rows zq7scan writes, read back from the file.
#include "zq7scan/CsvWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A channel without a level (its line was lost or refused) has an empty level field, never a
// number that a reader of the file would take for a reading.
TEST(CsvWriterTest, ChannelWithoutALevelHasAnEmptyLevelField)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    {
        CsvWriter csv(path, QStringLiteral("sweep"));
        csv.writeRows(
            0, 4, 6, [](int c) { return QStringLiteral("433.%1").arg(c); },
            [](int c) { return c == 5 ? std::nullopt : std::optional<int>(-90 - c); });
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "sweep,time,channel,frequency_mhz,level_dbm\n"
                              "sweep,1970-01-01T00:00:00.000Z,4,433.4,-94\n"
                              "sweep,1970-01-01T00:00:00.000Z,5,433.5,\n"
                              "sweep,1970-01-01T00:00:00.000Z,6,433.6,-96\n");
}

} // namespace
