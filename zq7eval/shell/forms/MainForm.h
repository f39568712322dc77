#pragma once

#include "link/ControlGroup.h"
#include "session/Session.h"
#include "shell/Language.h"
#include "shell/Settings.h"
#include "shell/forms/StatusPanels.h"

#include <QMainWindow>

class QMenu;
class AirMonitorPage;
class MeasurementHandlers;
class BoardSetupGroup;
class ConsolePage;
class GraphFileHandlers;
class GraphInfoPanel;
class MainMenu;
class PageControl;
class TopPanel;

// The main window frame: composes the top panel, the two pages and the status bar over the
// measuring session it is handed, and holds the handlers of the menus and of the window's
// lifecycle.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int ConsoleWidth = 510;
    static constexpr int ConsoleHeight = 728;
    static constexpr int AirMonitorWidth = 1024;
    static QString InitialCaption() { return tr("     ZQ-7　8接点ボード　評価プログラム"); }
    static QString ModelPrompt() { return tr("ﾓﾃﾞﾙ名を選んで下さい。"); }

    // Runs the creation step with the settings file that belongs to `programFilePath`; the
    // session outlives the window.
    TMainForm(Session &session, const QString &programFilePath, QWidget *parent = nullptr);

    const MainSettings &settings() const { return m_settings; }
    // The colour variables the options dialog changes; setColor applies them.
    ConsoleColours &consoleColours() { return m_settings.consoleColours; }
    GraphColours &graphColours() { return m_settings.graphColours; }
    void setColor();
    const ProgramPaths &paths() const { return m_paths; }
    TopPanel &topPanel() { return *m_top; }
    PageControl &pageControl() { return *m_pageControl; }
    MainMenu &mainMenu() { return *m_menu; }
    AirMonitorPage &airMonitorPage() { return *m_airMonitorPage; }
    GraphInfoPanel &graphInfoPanel() { return *m_graphInfo; }
    ConsolePage &consolePage() { return *m_consolePage; }
    BoardSetupGroup &boardSetupGroup() { return *m_boardSetup; }

    QString statusText(StatusPanel panel) const;
    void setStatusText(StatusPanel panel, const QString &text);

    // The model selector: the charts are set up for the chosen model, both measurements stop
    // and the caption names the model.
    void ComboBox5Change(int position);
    // "再読込": back to the model chosen first, with both Start buttons usable again.
    void AbColBitBtn11Click();
    // Leaving a main page stops both measurements.
    void PageControl1Changing();
    // A main page shown: the console or the Air monitor layout, menus and groups.
    void PageControl1Change(int index);
    // The running-time counter clicked: it starts again from zero.
    void AbOpHourCounter1Click();
    // "閉じる" (Ctrl+Q): ends the program.
    void Closet1Click();
    // "ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く" (F1): opens the help beside the program, in the program's language.
    void HelpFolder1Click();
    // "ﾎﾟｰﾄ自動再接続": the port reopens by itself after a loss; stored at once.
    void Reconnect1Toggled(bool on);
    // "言語" > "日本語" / "English": stored at once, in effect from the next start.
    void languageChosen(UiLanguage language);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildWindow();
    void assignCursors();
    void readSettings();
    // A setting the program cannot use is named once at start; its default is used instead.
    void warnOfRefusedSettings();
    void loadIcon();
    void fillModelSelector();
    void connectHandlers();
    void connectLink();
    void EnableControlGroup(ControlGroup group, bool enabled);
    void applyLayout(int width);
    void setGraphMenuItemsEnabled(bool enabled);
    void enterAirMonitor();
    QMenu *currentPopupMenu() const;

    Session &m_session;
    // The session's parts the window uses most, named as the handlers name them.
    ModuleLink &m_link;
    CHPlan &m_plan;
    ProgramPaths m_paths;
    MainSettings m_settings;
    UiLanguage m_language = UiLanguage::Japanese;
    MeasurementHandlers *m_measurementHandlers = nullptr;
    TopPanel *m_top = nullptr;
    MainMenu *m_menu = nullptr;
    PageControl *m_pageControl = nullptr;
    ConsolePage *m_consolePage = nullptr;
    AirMonitorPage *m_airMonitorPage = nullptr;
    GraphInfoPanel *m_graphInfo = nullptr;
    GraphFileHandlers *m_graphFiles = nullptr;
    BoardSetupGroup *m_boardSetup = nullptr;
    StatusPanels *m_statusBar = nullptr;
    // The page shown until the page control's next change, so that the change can tell that the
    // Air monitor is being left and put the module's channel and EI back.
    int m_pageLeft = 0;
};
