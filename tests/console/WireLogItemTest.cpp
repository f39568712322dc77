/*
 * Checks the checkable action that starts and stops the wire log, with the save dialog answered by
 * the test. The chosen file is read back for its TX and RX lines, and the action's check mark must
 * follow whether a log is running.
 */
#include "console/forms/WireLogItem.h"
#include "ConsoleFixture.h"
#include "link/WireLog.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QFile>

namespace {

class WireLogItemTest : public ConsoleFixture
{
protected:
    // The answer captures this fixture, so it must be dropped before the fixture is destroyed.
    void TearDown() override { Dialogs::setSaveFileAnswer({}); }

    QAction *item() { return page.wireLog().WireLog1(); }
    void answer(const QString &path)
    {
        Dialogs::setSaveFileAnswer([this, path](const Dialogs::FileRequest &request) {
            asked << request.proposedName;
            return path;
        });
    }
    // A file that cannot be opened reads as empty, so a test can poll before the log exists.
    QByteArray logText() const
    {
        QFile file(dir.filePath("wire.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList asked;
};

TEST_F(WireLogItemTest, CheckedItemLogsTheConsolesLinesIntoTheChosenFile)
{
    answer(dir.filePath("wire.txt"));
    item()->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("WireLog_"));
    EXPECT_TRUE(item()->isChecked());
    send("@CH");
    // The reply arrives later, so the log is polled for it. The command was sent before the reply,
    // so its TX line can be checked straight away.
    ASSERT_TRUE(runUntil([&] { return logText().contains(" RX *CH="); }));
    EXPECT_TRUE(logText().contains(" TX @CH<0D><0A>\r\n"));

    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_FALSE(page.wireLog().log().recording());
}

TEST_F(WireLogItemTest, CancelOrABadFileLeavesTheItemUnchecked)
{
    // An empty path stands for a cancelled dialog, which is no error.
    answer(QString());
    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_TRUE(ui.errors.isEmpty());

    // The folders in this path do not exist, so the file cannot be created.
    answer(dir.filePath("no/folder/wire.txt"));
    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors[0].startsWith("Cannot create file"));
}

TEST_F(WireLogItemTest, ClosingThePortEndsTheLogAndUnchecksTheItem)
{
    answer(dir.filePath("wire.txt"));
    item()->trigger();
    send("@EI");
    port.close();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_TRUE(logText().contains(" TX @EI<0D><0A>\r\n"));
    EXPECT_TRUE(ui.errors.isEmpty());
}

} // namespace
