#include "ProgramTour.h"
#include "link/forms/ComSetDialogNames.h"

#include "DeliveredFolder.h"
#include "ScreenTexts.h"
#include "airmonitor/TimeScan.h"
#include "airmonitor/forms/AirMonitorPage.h"
#include "airmonitor/forms/GraphPopupMenu.h"
#include "airmonitor/forms/MeasurementControls.h"
#include "console/forms/ConsolePage.h"
#include "console/forms/ConsolePageNames.h"
#include "console/forms/HexKeyFormNames.h"
#include "link/forms/IPSettingNames.h"
#include "platform/IniFile.h"
#include "shell/forms/Caution1Names.h"
#include "shell/forms/MainMenu.h"
#include "widgets/SwitchButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The page controls of `root` that no other page control of `root` holds.
QList<QTabWidget *> outermostPageControls(QWidget &root)
{
    QList<QTabWidget *> outermost;
    for (QTabWidget *pages : root.findChildren<QTabWidget *>()) {
        bool nested = false;
        for (QWidget *w = pages->parentWidget(); w && w != &root; w = w->parentWidget())
            nested = nested || qobject_cast<QTabWidget *>(w);
        if (!nested)
            outermost << pages;
    }
    return outermost;
}

// As the user does it: a click on the tab, or the page chosen directly when the tab is
// scrolled out of view.
void showPage(QTabWidget &pages, int index)
{
    QTabBar *tabs = pages.tabBar();
    const QRect tab = tabs->tabRect(index);
    if (tabs->rect().contains(tab.center()))
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tab.center());
    if (pages.currentIndex() != index)
        pages.setCurrentIndex(index);
    settle();
}

QPushButton *button(const QWidget &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void TranslatedProgram::addSettings()
{
    ASSERT_TRUE(writeDeliveredFolder(dir, sim->linkPath(), language));
}

void TranslatedProgram::tour(const Look &look)
{
    startUp(look);
    ASSERT_FALSE(HasFatalFailure());
    mainWindowPages(look);
    sweeping(look);
    ASSERT_FALSE(HasFatalFailure());
    sampling(look);
    ASSERT_FALSE(HasFatalFailure());
    showMainPage(PageControl::ConsoleIndex);
    toolWindows(look);
    addressDialogAndNotice(look);
    boardWindows(look);
    pictureWindows(look);
}

void TranslatedProgram::lookAt(QWidget &window, const Look &look)
{
    lookAsIs(window, {});
    lookThroughPages(outermostPageControls(window), window, look);
}

void TranslatedProgram::lookAsIs(QWidget &window, const Look &look)
{
    if (!window.isVisible())
        window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << windowName(window).toStdString();
    settle();
    if (look)
        look(window);
}

void TranslatedProgram::lookThroughPages(QList<QTabWidget *> pending, QWidget &window,
                                         const Look &look)
{
    if (pending.isEmpty()) {
        settle();
        look(window);
        return;
    }
    QTabWidget *pages = pending.takeFirst();
    if (!pages->isVisible()) {
        lookThroughPages(pending, window, look);
        return;
    }
    const int shown = pages->currentIndex();
    for (int i = 0; i < pages->count(); ++i) {
        if (!pages->isTabEnabled(i) || !pages->isTabVisible(i))
            continue;
        showPage(*pages, i);
        lookThroughPages(outermostPageControls(*pages->widget(i)) + pending, window, look);
    }
    showPage(*pages, shown);
}

// The main window before a model is chosen, the caution window it shows at the start, then the
// port opened on a 434 MHz model.
void TranslatedProgram::startUp(const Look &look)
{
    lookAt(main(), look);
    windows->Caution1Form.show();
    lookAt(windows->Caution1Form, look);
    QTest::mouseClick(button(windows->Caution1Form, Caution1Names::OkButton), Qt::LeftButton);
    const int model = top().ComboBox5->findText(QStringLiteral("434MHz"), Qt::MatchEndsWith);
    ASSERT_GE(model, 0);
    chooseModel(model);
    openLink();
}

void TranslatedProgram::mainWindowPages(const Look &look)
{
    lookAt(main(), look);
}

void TranslatedProgram::showMainPage(int index)
{
    showPage(main().pageControl(), index);
}

void TranslatedProgram::showAirMonitorSubPage(int index)
{
    showMainPage(PageControl::AirMonitorIndex);
    showPage(*main().airMonitorPage().PageControl2(), index);
}

// A sweep of this station with the survey window open; on the way the warning of an end channel
// below the start channel and the survey's question before it drops its sweeps.
void TranslatedProgram::sweeping(const Look &look)
{
    showAirMonitorSubPage(0);
    AirMonitorPage &page = main().airMonitorPage();
    FreqControls &controls = page.freqControls();
    page.menu().Survey1->trigger();
    SurveyWindow &survey = windows->SurveyForm;
    QTest::mouseClick(controls.AbColBitBtn15, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return survey.survey().sweepCount() >= 1; }, 15000));
    lookAsIs(main(), look);
    lookAsIs(survey, look);
    QTest::mouseClick(controls.AbColBitBtn15, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !controls.AbColBitBtn15->status(); }));
    QTest::mouseClick(button(survey, "ClearButton"), Qt::LeftButton);
    survey.close();

    const int start = controls.ComboBox2->currentIndex();
    const int end = controls.ComboBox3->currentIndex();
    controls.ComboBox2->setCurrentIndex(controls.ComboBox2->count() - 1);
    controls.ComboBox3->setCurrentIndex(0);
    QTest::mouseClick(controls.AbColBitBtn15, Qt::LeftButton);
    runUntil([&] { return !controls.AbColBitBtn15->status(); });
    controls.ComboBox2->setCurrentIndex(start);
    controls.ComboBox3->setCurrentIndex(end);
}

void TranslatedProgram::sampling(const Look &look)
{
    showAirMonitorSubPage(1);
    TimeControls &controls = main().airMonitorPage().timeControls();
    int samples = 0;
    const auto counted =
        QObject::connect(&session().time(), &TimeScan::sampleShown, [&samples] { ++samples; });
    QTest::mouseClick(controls.AbColBitBtn1, Qt::LeftButton);
    const bool sampled = runUntil([&] { return samples >= 2; });
    QObject::disconnect(counted);
    ASSERT_TRUE(sampled);
    lookAsIs(main(), look);
    if (controls.AbColBitBtn1->status())
        QTest::mouseClick(controls.AbColBitBtn1, Qt::LeftButton);
    ASSERT_TRUE(runUntil([&] { return !controls.AbColBitBtn1->status(); }));
}

// The binary code window from its button (with the error of a column left empty), the conversion
// window, the COM port dialog (with the notice of "Save parameter"), the options dialog and the
// version box from the menu.
void TranslatedProgram::toolWindows(const Look &look)
{
    QTest::mouseClick(button(main().consolePage(), ConsolePageNames::BinaryCodeButton),
                      Qt::LeftButton);
    THexKeyForm1 &binaryCode = *windows->HexKeyForm1;
    lookAt(binaryCode, look);
    // Every column to be sent, most of them empty: the error names the first empty one.
    auto *dataSize = binaryCode.findChild<QSpinBox *>(HexKeyFormNames::DataSize);
    ASSERT_TRUE(dataSize);
    dataSize->setValue(dataSize->maximum());
    QTest::mouseClick(button(binaryCode, HexKeyFormNames::SendButton), Qt::LeftButton);
    binaryCode.close();

    QTest::mouseClick(top().VrDemoButton1, Qt::LeftButton);
    lookAt(*windows->ConversionForm1, look);
    windows->ConversionForm1->close();

    main().mainMenu().SetCom->trigger();
    lookAt(windows->ComSetDlg, look);
    QTest::mouseClick(button(windows->ComSetDlg, ComSetDialogNames::SaveButton), Qt::LeftButton);
    windows->ComSetDlg.reject();

    main().mainMenu().Option1->trigger();
    lookAt(windows->OptionBoxForm, look);
    windows->OptionBoxForm.close();

    main().mainMenu().Version1->trigger();
    lookAt(windows->VerBoxForm, look);
    windows->VerBoxForm.close();
}

// The LAN kits' address dialog, and the notice its "OK" shows while the connection is made.
void TranslatedProgram::addressDialogAndNotice(const Look &look)
{
    TIPSettingForm1 &dialog = windows->IPSettingForm1;
    lookAt(dialog, look);
    QTest::mouseClick(button(dialog, IPSettingNames::OkButton), Qt::LeftButton);
    lookAt(windows->Caution2Form, look);
    windows->Caution2Form.hide();
    dialog.hide();
}

// Both board windows from the console's buttons, and the link-test window from the main menu; the
// output board also with continuous sending on, whose button then says how to stop it.
void TranslatedProgram::boardWindows(const Look &look)
{
    QTest::mouseClick(button(main().consolePage(), ConsolePageNames::InputBoardButton),
                      Qt::LeftButton);
    lookAt(*windows->In8BoardForm, look);
    windows->In8BoardForm->close();

    main().mainMenu().LinkTest1->trigger();
    lookAt(*windows->LinkTestForm, look);
    windows->LinkTestForm->close();

    QTest::mouseClick(button(main().consolePage(), ConsolePageNames::OutputBoardButton),
                      Qt::LeftButton);
    TOut8BoardForm &output = *windows->Out8BoardForm;
    lookAt(output, look);
    auto *continuous = output.findChild<SwitchButton *>(QStringLiteral("ContinuousButton"));
    ASSERT_TRUE(continuous);
    auto *pages = output.findChild<QTabWidget *>();
    ASSERT_TRUE(pages);
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(continuous))
            showPage(*pages, i);
    }
    QTest::mouseClick(continuous, Qt::LeftButton);
    lookAsIs(output, look);
    QTest::mouseClick(continuous, Qt::LeftButton);
    output.close();
}

void TranslatedProgram::pictureWindows(const Look &look)
{
    main().mainMenu().ImageViewer1->trigger();
    lookAt(*windows->ImageViewForm1, look);
    windows->ImageViewForm1->close();

    TImageSelectForm1 &types = *windows->Pictures.imageSelectForm();
    lookAt(types, look);
    types.hide();
}
