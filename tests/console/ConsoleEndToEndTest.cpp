#include "RecordingUi.h"
#include "console/ConsolePage.h"
#include "console/ConsoleScreen.h"
#include "link/PortController.h"
#include "shell/ProgramWindows.h"
#include "shell/TopPanel.h"
#include "sim/Simulator.h"
#include "widgets/LampButton.h"

#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The whole program with the simulator as the module, the port opened with the port button.
class ConsoleEndToEndTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        zq7sim::Options options;
        options.linkPath = dir.filePath("ttyZQ7");
        sim = std::make_unique<zq7sim::Simulator>(options);
        ASSERT_TRUE(sim->start());
        zq7sim::ModuleState state;
        state.channel = 0x0A;
        sim->setModuleState(state);

        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        ASSERT_TRUE(icon.save(dir.filePath("icon.png"), "PNG"));
        QFile settings(dir.filePath("zq7eval.ini"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[ComPort1]\r\nPort=" + sim->linkPath().toLocal8Bit() +
                       "\r\n[Application]\r\nAppIcon=icon.png\r\n");
        settings.close();

        windows = std::make_unique<ProgramWindows>(dir.filePath("zq7eval"));
        windows->show();
        QTest::mouseClick(windows->Caution1Form.findChild<QPushButton *>("BitBtn1"),
                          Qt::LeftButton);
        main().topPanel().ComboBox5->setCurrentIndex(0);
        main().ComboBox5Change(0);
        QTest::mouseClick(main().topPanel().VrDemoButton3, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return link().capture().eiCaptured(); }));
        ASSERT_TRUE(waitUntil([&] { return shown().endsWith("*EI=01\n"); }));
        sim->clearLog();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    static bool waitUntil(const std::function<bool()> &condition)
    {
        QEventLoop loop;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (condition())
                loop.quit();
        });
        check.start(1);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (!condition())
            loop.exec();
        return condition();
    }

    TMainForm &main() { return windows->MainForm; }
    ModuleLink &link() { return main().portController().link(); }
    ConsolePage &page() { return *main().findChild<ConsolePage *>("TabSheet4"); }
    QString shown() { return page().screen().shownText(); }

    // Types a line into the input line as the user does and ends it with Enter.
    void typeAndEnter(const QString &line)
    {
        QLineEdit *edit = page().inputLine().lineEdit();
        QTest::mouseDClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    RecordingUi ui;
    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
    std::unique_ptr<ProgramWindows> windows;
};

TEST_F(ConsoleEndToEndTest, ChannelQueryShowsEchoAnswerAndStatusBar)
{
    QTest::mouseClick(page().findChild<QPushButton *>("SpeedButton4"), Qt::LeftButton);
    typeAndEnter("@CH");
    ASSERT_TRUE(waitUntil([&] { return shown() == "@CH\n*CH=0A\n"; })) << shown().toStdString();
    EXPECT_EQ(sim->received(), "@CH\r\n");
    EXPECT_EQ(main().statusText(1), "Response > CH");
    EXPECT_EQ(main().statusText(2), "Value > $0Ah ( 10 )");
    EXPECT_EQ(page().inputLine().itemText(0), "@CH");
}

TEST_F(ConsoleEndToEndTest, ModeAnswerTxPutsTheConsoleIntoTxBehaviour)
{
    typeAndEnter("@MD TX");
    ASSERT_TRUE(waitUntil([&] { return link().linkMode() == LinkMode::TX; }));
    EXPECT_TRUE(main().topPanel().VrPowerButton7->active());
    QTest::mouseClick(page().findChild<QPushButton *>("SpeedButton4"), Qt::LeftButton);

    // No answers come in TX mode, yet every line goes out, and none joins the history.
    typeAndEnter("data 1");
    ASSERT_TRUE(waitUntil([&] { return sim->received() == "@MD TX\r\ndata 1\r\n"; }));
    typeAndEnter("data 2");
    ASSERT_TRUE(waitUntil([&] { return sim->received() == "@MD TX\r\ndata 1\r\ndata 2\r\n"; }))
        << sim->received().toStdString();
    EXPECT_EQ(page().inputLine().count(), 1);
    sim->inject("peer text");
    EXPECT_TRUE(waitUntil([&] { return shown() == "data 1\ndata 2\npeer text"; }))
        << shown().toStdString();
}

} // namespace
