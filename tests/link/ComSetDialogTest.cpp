/*
 * Works the dialog that edits a serial port's settings and checks where each choice ends up. The
 * dialog is given a PortSettings, the path of a settings file and a function that lists the
 * system's ports, and it takes up the port's settings when it is shown. OK changes the
 * PortSettings alone, Save changes them and writes the file, and Cancel or Esc drops whatever was
 * not applied. A separate test covers deviceShortName(), which turns a configured port into a
 * short name.
 */
#include "link/forms/ComSetDialog.h"
#include "RecordingUi.h"
#include "link/DeviceName.h"
#include "link/PortSettings.h"
#include "link/forms/ComSetDialogNames.h"
#include "platform/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Ports = QList<TComSetDlg::SystemPort>;

// Ports the system lists by name alone.
Ports named(const QStringList &names)
{
    // The device path, description and serial number stay empty, so the list shows the bare name.
    Ports ports;
    for (const QString &name : names)
        ports << TComSetDlg::SystemPort{name, {}, {}, {}};
    return ports;
}

// The dialog bound to a port's settings, with a settings file of its own and the ports COM3,
// COM10 and COM1 in the system.
class ComSetDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dialog.show();
    }

    // The selectors are numbered 1 to 6: port, baud rate, data bits, stop bits, parity and flow
    // control.
    QComboBox *selector(int number)
    {
        return dialog.findChild<QComboBox *>(QStringLiteral("ComComboBox%1").arg(number));
    }
    void choose(int number, const QString &text)
    {
        QComboBox *box = selector(number);
        // findText() gives -1 for a text that is not listed, and setting that index would clear
        // the selection, so the text is checked first. A failed ASSERT leaves this helper only,
        // and the test that called it runs on.
        ASSERT_GE(box->findText(text), 0) << text.toStdString();
        box->setCurrentIndex(box->findText(text));
    }
    void click(const char *name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton *>(name), Qt::LeftButton);
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    QString savedKey(const char *key)
    {
        // The result "missing" means that the file has no such key, which is how a test sees that
        // nothing was written.
        return IniFile::readKey(settingsPath, "ComPort1", key, "missing");
    }

    // Members are built in this order and destroyed in reverse: settingsPath needs dir, and the
    // dialog needs the port and the path it is given.
    RecordingUi ui;
    QTemporaryDir dir;
    QString settingsPath = dir.filePath("zq7eval.ini");
    PortSettings port;
    // The names are deliberately out of order, so that a sorted list proves the dialog sorted
    // them.
    TComSetDlg dialog{port, settingsPath, [] { return named({"COM3", "COM10", "COM1"}); }};
};

TEST_F(ComSetDialogTest, ListsShowTheSettingsWithPortsSortedAsText)
{
    EXPECT_EQ(dialog.windowTitle(), "COM port setup dialog");
    EXPECT_EQ(dialog.size(), QSize(427, 216));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the user cannot resize it";
    // Sorting compares text, not numbers: "COM10" comes before "COM3" because '1' is less than
    // '3'.
    EXPECT_EQ(items(selector(1)), QStringList({"COM1", "COM10", "COM3"}));
    const QStringList shown{selector(1)->currentText(), selector(2)->currentText(),
                            selector(3)->currentText(), selector(4)->currentText(),
                            selector(5)->currentText(), selector(6)->currentText()};
    // Nothing was loaded from a file, so these are the values of a newly made PortSettings.
    EXPECT_EQ(shown, QStringList({"COM1", "19200", "8", "1", "None", "Hardware"}));
    EXPECT_EQ(items(selector(2)), PortSettings::BaudRates);
    EXPECT_EQ(items(selector(6)), QStringList({"Hardware", "Software", "None", "Custom"}));
}

// "COM1" is the system's ttyS0: it is shown under that name, not beside it, and every port
// says what it is where the system knows, without widening the fixed dialog.
TEST_F(ComSetDialogTest, SystemNameStandsForTheConfiguredDeviceAndPortsShowTheirDescriptions)
{
    const QString longDescription = "ZQ-7 evaluation board serial adapter, second revision";
    TComSetDlg devices(port, settingsPath, [&] {
        return Ports{{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "A50285BI"},
                     {"ttyS0", "/dev/ttyS0", "", ""},
                     {"ttyACM0", "/dev/ttyACM0", longDescription, ""}};
    });
    devices.show();
    auto *box = devices.findChild<QComboBox *>("ComComboBox1");
    // An item is the name, two spaces and the description, then ", S/N " and the serial number if
    // there is one. ttyS0 has neither and shows its name alone.
    EXPECT_EQ(items(box), QStringList({"ttyACM0  " + longDescription, "ttyS0",
                                       "ttyUSB0  FT232R USB UART, S/N A50285BI"}));
    EXPECT_EQ(box->currentText(), "ttyS0");
    EXPECT_EQ(devices.size(), QSize(427, 216));

    box->setCurrentIndex(2);
    QTest::mouseClick(devices.findChild<QPushButton *>(ComSetDialogNames::OkButton),
                      Qt::LeftButton);
    // The setting receives the bare device name, not the item text with its description and serial
    // number.
    EXPECT_EQ(port.port, "ttyUSB0");
}

TEST_F(ComSetDialogTest, PortTheSystemDoesNotListIsOfferedAtItsPlace)
{
    // The dialog must be hidden first: show() on a visible dialog would not take up the changed
    // port.
    dialog.hide();
    port.port = "COM2";
    dialog.show();
    // COM2 is added although the system does not list it, and is sorted in between COM10 and COM3.
    EXPECT_EQ(items(selector(1)), QStringList({"COM1", "COM10", "COM2", "COM3"}));
    EXPECT_EQ(selector(1)->currentText(), "COM2");
}

// A port configured by a path is listed by a name that fits the narrow selector, and the path
// stays its setting: a link to a device the system lists (/dev/serial/by-id/...) shows as that
// device with its description, a path the system does not list by its last part.
TEST_F(ComSetDialogTest, PortConfiguredByPathShowsANameThatFitsAndKeepsThePath)
{
    // An ordinary file plays the device; opening it for writing creates it, so that the link below
    // has something to resolve to.
    QFile device(dir.filePath("ttyUSB7"));
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir.path()).mkpath("by-id") && QDir(dir.path()).mkpath("sim/run"));
    const QString byId = dir.filePath("by-id/usb-FTDI_FT232R_USB_UART_A10K3Z9P-if00-port0");
    ASSERT_TRUE(QFile::link(device.fileName(), byId));
    const QString adapter = "ttyUSB7  FT232R USB UART, S/N A10K3Z9P";
    // The listed path is the canonical one because a resolved link gives a path free of links, and
    // the temporary folder may itself lie behind one.
    const Ports listed{{"ttyS0", "/dev/ttyS0", "", ""},
                       {"ttyUSB7", QFileInfo(device.fileName()).canonicalFilePath(),
                        "FT232R USB UART", "A10K3Z9P"}};
    // The link resolves to the listed ttyUSB7, so the list keeps its two items. The ttyZQ7 path
    // matches no listed device and adds a third item, named by its last part.
    const struct
    {
        QString configured;
        QStringList items;
        QString shown;
    } cases[] = {
        {byId, {"ttyS0", adapter}, adapter},
        {dir.filePath("sim/run/ttyZQ7"),
         {"ttyS0", "ttyUSB7  FT232R USB UART, S/N A10K3Z9P", "ttyZQ7"},
         "ttyZQ7"},
    };
    for (const auto &c : cases) {
        port.port = c.configured;
        TComSetDlg paths(port, settingsPath, [&] { return listed; });
        paths.show();
        auto *box = paths.findChild<QComboBox *>("ComComboBox1");
        EXPECT_EQ(items(box), c.items);
        EXPECT_EQ(box->currentText(), c.shown);
        // The tooltip carries the full configured path, which the short item text leaves out.
        EXPECT_EQ(box->itemData(box->currentIndex(), Qt::ToolTipRole).toString(), c.configured);
        QTest::mouseClick(paths.findChild<QPushButton *>(ComSetDialogNames::OkButton),
                          Qt::LeftButton);
        // Pressing OK without a new choice must keep the path and not replace it with the short
        // name on show.
        EXPECT_EQ(port.port, c.configured);
    }
}

TEST(DeviceShortName, NamesTheDeviceALinkStandsForElseThePathsLastPart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && QDir(dir.path()).mkpath("by-id"));
    const QString toDevice = dir.filePath("by-id/usb-Maker_Adapter_0001-if00-port0");
    // /dev/null is a device that is present on every Linux system, so the link resolves to a
    // device and gives the name "null".
    ASSERT_TRUE(QFile::link("/dev/null", toDevice));
    const QString toFile = dir.filePath("by-id/usb-Other-port0");
    // The target "plain" is not created and is no device, so the link's own last part is used
    // instead of the target's name.
    ASSERT_TRUE(QFile::link(dir.filePath("plain"), toFile));
    const struct
    {
        QString port;
        QString shortName;
    } cases[] = {
        {"COM1", "COM1"},
        {"ttyUSB0", "ttyUSB0"},
        {"/dev/ttyS0", "ttyS0"},
        {toDevice, "null"},
        {toFile, "usb-Other-port0"},
        {dir.filePath("deep/folder/ttyZQ7"), "ttyZQ7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deviceShortName(c.port), c.shortName) << c.port.toStdString();
}

TEST_F(ComSetDialogTest, EditEnableGatesTheLineSettingsAndIsKept)
{
    const auto enabled = [&] {
        QList<bool> states;
        for (int i = 1; i <= 6; ++i)
            states << selector(i)->isEnabled();
        return states;
    };
    // Until the box is checked, only the port and the baud rate can be changed.
    EXPECT_EQ(enabled(), QList<bool>({true, true, false, false, false, false}));
    dialog.findChild<QCheckBox *>(ComSetDialogNames::EditEnable)->setChecked(true);
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, true, true, true}));
    click(ComSetDialogNames::CancelButton);
    dialog.show();
    // Cancel drops changed values but not this check mark, which survives closing and showing the
    // dialog again.
    EXPECT_TRUE(dialog.findChild<QCheckBox *>(ComSetDialogNames::EditEnable)->isChecked());
    EXPECT_EQ(enabled(), QList<bool>({true, true, true, true, true, true}));
}

TEST_F(ComSetDialogTest, OkAppliesEveryChoiceAtOnce)
{
    // Parity and flow control are disabled until this box is checked, so it comes before choosing
    // them, as it would for a user.
    dialog.findChild<QCheckBox *>(ComSetDialogNames::EditEnable)->setChecked(true);
    choose(1, "COM10");
    choose(2, "115200");
    choose(5, "Even");
    choose(6, "None");
    click(ComSetDialogNames::OkButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(port.port, "COM10");
    EXPECT_EQ(port.baudRate, "115200");
    EXPECT_EQ(port.parity, "Even");
    EXPECT_EQ(port.flowControl, "None");
    EXPECT_EQ(savedKey("BaudRate"), "missing"); // OK does not write the file
}

TEST_F(ComSetDialogTest, CancelAndEscLeaveThePortAsItWas)
{
    choose(2, "9600");
    click(ComSetDialogNames::CancelButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(port.baudRate, "19200");
    // Cancel also puts the selectors back, so the dropped 9600 is not left on show in the dialog.
    EXPECT_EQ(selector(2)->currentText(), "19200");

    dialog.show();
    choose(1, "COM3");
    // Esc must act like Cancel: the dialog closes and the chosen COM3 is dropped.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(port.port, "COM1");
}

TEST_F(ComSetDialogTest, SaveThenCancelKeepsTheSavedValues)
{
    choose(1, "COM3");
    choose(2, "38400");
    click(ComSetDialogNames::SaveButton);
    EXPECT_EQ(ui.messages, QStringList{"Saved to initial setting file."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(savedKey("Port"), "COM3");
    EXPECT_EQ(savedKey("BaudRate"), "38400");
    // Flow control was not touched, yet it is in the file: Save writes the unchanged settings
    // along with the changed ones.
    EXPECT_EQ(savedKey("FlowControl"), "Hardware");

    click(ComSetDialogNames::CancelButton);
    // After a Save, Cancel goes back to the saved values and not to those the dialog was opened
    // with.
    EXPECT_EQ(port.port, "COM3");
    EXPECT_EQ(port.baudRate, "38400");
    EXPECT_EQ(savedKey("BaudRate"), "38400");
    // A new PortSettings starts with COM1, so COM3 can only have come from the file.
    PortSettings reloaded;
    reloaded.load(settingsPath);
    EXPECT_EQ(reloaded.port, "COM3");
}

TEST_F(ComSetDialogTest, SaveThatCannotWriteReportsItAndKeepsTheChoiceApplied)
{
    // The folder "missing" does not exist, so the settings file cannot be created in it.
    TComSetDlg unwritable(port, dir.filePath("missing/zq7eval.ini"), [] { return Ports(); });
    unwritable.show();
    auto *baud = unwritable.findChild<QComboBox *>("ComComboBox2");
    baud->setCurrentIndex(baud->findText("57600"));
    QTest::mouseClick(unwritable.findChild<QPushButton *>(ComSetDialogNames::SaveButton),
                      Qt::LeftButton);
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    // The choice takes effect in the running program even though writing it to the file failed.
    EXPECT_EQ(port.baudRate, "57600");
    EXPECT_TRUE(unwritable.isVisible());
}

} // namespace
