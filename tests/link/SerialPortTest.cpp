/*
 * Checks the serial port layer from its stored settings up to the signals it raises. The settings
 * tests write small ini files and read them back, or map port names to device paths. The port
 * tests run on the simulator's pseudo-terminal, or on fake modem lines whose state and error
 * counters the test changes before polling. Signal spies then show how often a change was reported
 * and with what value.
 */
#include "LinkFixture.h"

#include <QFile>
#include <QSignalSpy>

#include <utility>

namespace {

struct SettingsCase
{
    const char *name;
    const char *fileText;
    QString baudRate;
    int rate;
    QString parity;
    QString flowControl;
};

class PortSettingsTest : public testing::TestWithParam<SettingsCase>
{
};

TEST_P(PortSettingsTest, KeysReadAsThePortComponentNamesThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zq7eval.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().fileText);
    // Closing flushes the buffered text to disk, so load sees the whole file.
    file.close();

    PortSettings settings;
    settings.load(path);
    EXPECT_EQ(settings.baudRate, GetParam().baudRate);
    EXPECT_EQ(settings.baudRateValue(), GetParam().rate);
    EXPECT_EQ(settings.parity, GetParam().parity);
    EXPECT_EQ(settings.flowControl, GetParam().flowControl);
}

// An empty file shows the defaults. Known names match in any case and come back in their listed
// spelling, "even" as "Even". Unknown names don't fall back to those defaults: rate 12 gives 9600
// where an absent key gives 19200, and flow control "xon" gives "Custom" instead of "Hardware".
INSTANTIATE_TEST_SUITE_P(
    ComPort1, PortSettingsTest,
    testing::Values(SettingsCase{"MissingFile", "", "19200", 19200, "None", "Hardware"},
                    SettingsCase{"LowerCaseCustom",
                                 "[ComPort1]\r\nBaudRate=custom\r\nCustomBaudRate=250000\r\n",
                                 "Custom", 250000, "None", "Hardware"},
                    SettingsCase{"LowerCaseParity", "[ComPort1]\r\nParity=even\r\n", "19200", 19200,
                                 "Even", "Hardware"},
                    SettingsCase{"UnknownNames", "[ComPort1]\r\nBaudRate=12\r\nFlowControl=xon\r\n",
                                 "9600", 9600, "None", "Custom"}),
    [](const auto &info) { return info.param.name; });

TEST(PortSettings, StoredKeysReadBackAndCustomRateOnlyWhenUsed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("zq7eval.ini");
    PortSettings written;
    written.port = "ttyUSB0";
    written.parity = "Odd";
    written.store(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The rate here is not "Custom", so its key must stay out of the file.
    EXPECT_FALSE(file.readAll().contains("CustomBaudRate"));

    PortSettings read;
    read.load(path);
    EXPECT_EQ(read.port, "ttyUSB0");
    EXPECT_EQ(read.parity, "Odd");
}

// The path every user of the port goes by: what opening opens is what a watch looks for.
TEST(PortSettings, PortNamesMapToTheDeviceTheyOpen)
{
    // COM numbers start at 1 and ttyS numbers at 0, so "com3" opens ttyS2, in either letter case.
    // "COM0" and "COMx" don't fit that pattern and are taken as plain names in the device folder.
    // A name that already holds a slash is left as it is.
    const std::pair<QString, QString> cases[] = {
        {"COM1", "/dev/ttyS0"},       {"com3", "/dev/ttyS2"},
        {"ttyUSB0", "/dev/ttyUSB0"},  {"/dev/serial/by-id/x", "/dev/serial/by-id/x"},
        {"./ttyLocal", "./ttyLocal"}, {"COM0", "/dev/COM0"},
        {"COMx", "/dev/COMx"},
    };
    PortSettings settings;
    EXPECT_EQ(settings.devicePath(), "/dev/ttyS0");
    for (const auto &[name, path] : cases) {
        settings.port = name;
        EXPECT_EQ(settings.devicePath(), path) << name.toStdString();
    }
}

TEST(LineErrorTexts, OneTextPerErrorInTableOrder)
{
    // The texts follow the table and not the flags as written: framing comes before overrun.
    EXPECT_EQ(lineErrorTexts(LineError::Overrun | LineError::Frame),
              (QStringList{QString::fromUtf16(u"ﾌﾚｰﾐﾝｸﾞｴﾗｰが発生しました。\r\n"),
                           QString::fromUtf16(u"ｵｰﾊﾞｰﾗﾝｴﾗｰが発生しました。\r\n")}));
}

TEST_F(LinkFixture, PseudoTerminalCountsAsDsrAndCtsOn)
{
    // A pseudo-terminal has no modem lines to read, so both count as on; otherwise the link would
    // look dropped from the start.
    EXPECT_FALSE(port.reportsModemLines());
    EXPECT_TRUE(port.dsr());
    EXPECT_TRUE(port.cts());
    link.linkOpened(false);
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_TRUE(screen.first().contains("DSR"));
}

TEST_F(LinkFixture, VanishedDeviceClosesThePortAsALineDrop)
{
    QSignalSpy dsr(&port, &SerialPort::dsrChanged);
    sim->stop();
    ASSERT_TRUE(runUntil([&] { return !port.isOpen(); }));
    // The loss is reported exactly once, as DSR going off, the same signal a real line drop gives.
    ASSERT_EQ(dsr.size(), 1);
    EXPECT_FALSE(dsr.first().first().toBool());
}

TEST_F(LinkFixture, ModemLineChangesAndCountedErrorsAreReported)
{
    // The fake is put in while the port is closed, then the port is opened on it. The port takes
    // ownership, so the reference is good only as long as the port keeps the fake.
    port.close();
    auto fake = std::make_unique<FakeModemLines>();
    FakeModemLines &lines = *fake;
    port.setModemLines(std::move(fake));
    port.open();
    // The spies start after the opening, so they count only what the two polls report.
    QSignalSpy dsr(&port, &SerialPort::dsrChanged);
    QSignalSpy cts(&port, &SerialPort::ctsChanged);
    QSignalSpy errors(&port, &SerialPort::lineErrors);

    lines.state.cts = false;
    lines.counts.frame = 2;
    lines.counts.overrun = 1;
    port.pollModemLines();
    lines.state.dsr = false;
    port.pollModemLines();

    // CTS stays off and the counters stay the same at the second poll, so neither is reported
    // again. Two framing errors and one overrun make a single signal carrying both flags, without
    // the counts.
    EXPECT_EQ(cts.size(), 1);
    ASSERT_EQ(dsr.size(), 1);
    EXPECT_FALSE(dsr.first().first().toBool());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().first().value<LineErrors>(), LineError::Frame | LineError::Overrun);
}

} // namespace
