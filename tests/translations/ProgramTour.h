#pragma once

#include "ProgramOnSimulator.h"
#include "shell/Language.h"

#include <QStringList>

#include <functional>

class QTabWidget;

// The whole program on the simulator, started in a language with the delivered settings file, and
// a walk through every window it has: the caution window, the main window before and after the
// port opens with both pages and both Air monitor sub-pages (idle and measuring), the survey
// window, the binary code, conversion, COM port, options, address and version windows, the LAN
// notice, both board windows (with their switched captions), the image viewer and the image type
// dialog. A few message boxes are raised on the way through the recording Ui seam (`ui`).
class TranslatedProgram : public ProgramOnSimulator
{
protected:
    using Look = std::function<void(QWidget &window)>;

    // `look` sees each window shown with its layout settled, once per page of every page control
    // it holds.
    void tour(const Look &look);

    void addSettings() override;

    UiLanguage language = UiLanguage::Japanese;

private:
    // Shows the window and lets `look` see it once per page of its page controls.
    void lookAt(QWidget &window, const Look &look);
    // Shows the window as it stands: switching pages would stop a measurement.
    void lookAsIs(QWidget &window, const Look &look);
    void lookThroughPages(QList<QTabWidget *> pending, QWidget &window, const Look &look);
    void startUp(const Look &look);
    void mainWindowPages(const Look &look);
    void sweeping(const Look &look);
    void sampling(const Look &look);
    void toolWindows(const Look &look);
    void addressDialogAndNotice(const Look &look);
    void boardWindows(const Look &look);
    void pictureWindows(const Look &look);
    void showAirMonitorSubPage(int index);
    void showMainPage(int index);
};

// Lets posted layout requests and resizes run, so that geometry reads as the user sees it.
void settle();
