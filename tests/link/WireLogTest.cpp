/*
 * Checks the text log of the bytes that cross the serial port, first as single formatted entries
 * and then as a file written during real traffic. The fixture replaces the log's clock with a
 * fixed time, so whole entries can be compared, and collects the text of each ended signal. An
 * empty text stands for a normal end and a filled one for a failure.
 */
#include "link/WireLog.h"
#include "LinkFixture.h"

#include <QFile>

#include <stdexcept>

namespace {

// The 45 ms must appear padded to three digits, as .045.
const QDateTime At = QDateTime(QDate(2026, 12, 16), QTime(17, 5, 3, 45));

TEST(WireLogEntryTest, MarksTheDirectionAndWritesUnprintableBytesInHex)
{
    const struct
    {
        bool sent;
        QByteArray bytes;
        QByteArray entry;
    } cases[] = {
        {true, "@CH\r\n", "2026-12-16 17:05:03.045 TX @CH<0D><0A>\r\n"},
        {false, "*CH=0A\r\n", "2026-12-16 17:05:03.045 RX *CH=0A<0D><0A>\r\n"},
        {false, QByteArray("\x00\x7F\xFF ~", 5), "2026-12-16 17:05:03.045 RX <00><7F><FF> ~\r\n"},
        // "<" itself is written in hex, so every "<" in the file opens a code.
        {true, "<3C>", "2026-12-16 17:05:03.045 TX <3C>3C>\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WireLog::entry(At, c.sent, c.bytes), c.entry) << c.bytes.toHex().data();
}

class WireLogTest : public LinkFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the log is already bound to the base class's port, which
        // exists before this class's members are built.
        LinkFixture::SetUp();
        log.setClock([] { return At; });
        QObject::connect(&log, &WireLog::ended, [this](const QString &error) { endings << error; });
    }

    QByteArray fileText() const
    {
        // A file that can't be opened reads as empty, so a waiting loop just tries again.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    WireLog log{port};
    QString path = dir.filePath("wire.txt");
    QStringList endings;
};

TEST_F(WireLogTest, RecordsWhatCrossesThePortAndIsOnDiskBeforeItCloses)
{
    log.start(path);
    link.markTxReady();
    link.CommandOut(1, "@CH");
    link.IdlePump();
    ASSERT_TRUE(runUntil([&] {
        // The test hands received bytes to the link itself, then rereads the file while the log is
        // still recording. Finding RX there shows that entries reach the disk before the close.
        link.ComPort1RxChar(port.bytesAvailable());
        return fileText().contains("RX");
    }));
    EXPECT_TRUE(log.recording());
    EXPECT_TRUE(fileText().startsWith("2026-12-16 17:05:03.045 TX @CH<0D><0A>\r\n"))
        << fileText().data();
    EXPECT_TRUE(fileText().contains(" RX *CH=")) << fileText().data();

    port.close();
    EXPECT_FALSE(log.recording());
    // Closing the port ends the log with one signal and no error text.
    EXPECT_EQ(endings, QStringList{QString()});
    const QByteArray closed = fileText();
    EXPECT_TRUE(closed.endsWith("\r\n"));
}

TEST_F(WireLogTest, StopClosesTheFileAndLaterTrafficIsNotRecorded)
{
    log.start(path);
    port.write("@EI\r\n");
    log.stop();
    port.write("@CH\r\n");
    EXPECT_EQ(fileText(), "2026-12-16 17:05:03.045 TX @EI<0D><0A>\r\n");
    // An explicit stop, unlike a port close, emits no ended signal.
    EXPECT_TRUE(endings.isEmpty());
}

TEST_F(WireLogTest, AFileThatCannotBeWrittenEndsTheLogWithItsError)
{
    EXPECT_THROW(log.start(dir.filePath("no/folder/wire.txt")), std::runtime_error);
    EXPECT_FALSE(log.recording());

    // The device that is always full takes the bytes into the buffer and refuses the flush.
    log.start("/dev/full");
    port.write("@CH\r\n");
    ASSERT_TRUE(runUntil([&] { return !endings.isEmpty(); }, 3000));
    EXPECT_TRUE(endings[0].startsWith("/dev/full: ")) << endings[0].toStdString();
    EXPECT_FALSE(log.recording());
}

} // namespace
