// Takes the pictures of the tool windows shown in the README: the binary code window after a few

#include "link/forms/ComSetDialogNames.h"
#include "options/OptionBoxNames.h"
// codes, the conversion window, the COM port dialog, the version box of the built program (its
// delivered settings, picture and version information) and the options dialog's Air monitor tab.
// Run it under Xvfb from the build's bin folder. Usage: tool_screenshots <output folder>

#include "console/forms/ConversionForm.h"
#include "console/forms/ConversionFormNames.h"
#include "console/forms/HexKeyForm.h"
#include "link/ModuleLink.h"
#include "link/PortSettings.h"
#include "link/SerialPort.h"
#include "link/forms/ComSetDialog.h"
#include "options/OptionBox.h"
#include "shell/forms/VerBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool save(QWidget &window, const QString &path)
{
    window.show();
    QTest::qWait(100);
    return window.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = true;

    SerialPort port;
    ModuleLink link(port);
    THexKeyForm1 hexKey(link);
    hexKey.resize(900, 520);
    hexKey.show();
    hexKey.AbColBitBtn5Click(QStringLiteral("4"));
    hexKey.AbColBitBtn5Click(QStringLiteral("1"));
    hexKey.AbColBitBtn19Click();
    ok &= save(hexKey, folder.filePath(QStringLiteral("tool-binary-code.png")));

    TConversionForm1 conversion;
    conversion.findChild<QSpinBox *>(ConversionFormNames::DecimalField)->setValue(2026);
    ok &= save(conversion, folder.filePath(QStringLiteral("tool-conversion.png")));

    PortSettings settings;
    TComSetDlg comSet(settings, QString(), [] {
        return QList<TComSetDlg::SystemPort>{
            {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), {}, {}},
            {QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"),
             QStringLiteral("FT232R USB UART"), QStringLiteral("A50285BI")}};
    });
    comSet.findChild<QCheckBox *>(ComSetDialogNames::EditEnable)->setChecked(true);
    ok &= save(comSet, folder.filePath(QStringLiteral("tool-com-setup.png")));

    const QString program = QApplication::applicationDirPath() + QStringLiteral("/zq7eval");
    TVerBoxForm verBox(ProgramPaths::forProgram(program), program);
    ok &= save(verBox, folder.filePath(QStringLiteral("tool-version-box.png")));

    const QTemporaryDir settingsFolder;
    ConsoleColours consoleColours;
    GraphColours graphColours;
    TOptionBoxForm options(
        consoleColours, graphColours, [] {},
        settingsFolder.filePath(QStringLiteral("zq7eval.ini")));
    options.findChild<QTabWidget *>(OptionBoxNames::Pages)->setCurrentIndex(1);
    ok &= save(options, folder.filePath(QStringLiteral("tool-options.png")));
    return ok ? 0 : 1;
}
