/*
 * Declares the frame that ties the program's panels, pages and state together. Construction
 * derives the paths from the program file, and the settings come from the file those paths name.
 * ProgramWindows then reaches the settings, the panels and the port controller through the
 * accessors to wire the other windows to this one.
 */
#pragma once

#include "module/CHPlan.h"
#include "shell/Settings.h"

#include <QMainWindow>

class QMenu;
class QTabWidget;
class AirMonitorPage;
class BoardSetupGroup;
class ConsolePage;
class GraphInfoPanel;
class MainMenu;
class PortController;
class StatusPanels;
class TopPanel;

// The main window frame: composes the top panel, the two pages and the status bar, owns the
// program-wide state, and holds the handlers of the menus and of the window's lifecycle.
class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // The width depends on the page shown, while a single height is declared for both, which is
    // why applyLayout takes only a width.
    static constexpr int ConsoleWidth = 510;
    static constexpr int ConsoleHeight = 728;
    static constexpr int AirMonitorWidth = 1024;
    static inline const QString InitialCaption =
        QStringLiteral("     ZQ-7　8接点ボード　評価プログラム");
    static inline const QString ModelPrompt = QStringLiteral("ﾓﾃﾞﾙ名を選んで下さい。");

    // Runs the creation step with the settings file that belongs to `programFilePath`.
    explicit TMainForm(const QString &programFilePath, QWidget *parent = nullptr);
    ~TMainForm() override;

    const ProgramPaths &paths() const { return m_paths; }
    const MainSettings &settings() const { return m_settings; }
    CHPlan &plan() { return m_plan; }
    // The accessors from here on dereference pointers that start as null, so they may be called
    // only once the window has been built. The plan is handed out by writable reference, the
    // settings and paths only for reading.
    TopPanel &topPanel() { return *m_top; }
    QTabWidget &pageControl() { return *m_pageControl; }
    MainMenu &mainMenu() { return *m_menu; }
    AirMonitorPage &airMonitorPage() { return *m_airMonitorPage; }
    GraphInfoPanel &graphInfoPanel() { return *m_graphInfo; }
    PortController &portController() { return *m_ports; }
    ConsolePage &consolePage() { return *m_consolePage; }
    BoardSetupGroup &boardSetupGroup() { return *m_boardSetup; }

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // Whether a model has been chosen in the selector.
    bool modelChosen() const { return m_plan.isPosition(m_plan.selectedPosition()); }

    void ComboBox5Change(int position);
    void AbColBitBtn11Click();
    void PageControl1Change(int index);
    void AbLED1StatusChanged(bool on);
    void AbOpHourCounter1Click();
    void Closet1Click();
    void HelpFolder1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildWindow();
    void assignCursors();
    void readSettings();
    void loadIcon();
    void fillModelSelector();
    void connectHandlers();
    void applyLayout(int width);
    void setGraphMenuItemsEnabled(bool enabled);
    void enterAirMonitor();
    void giveBackModuleSettings();
    QMenu *currentPopupMenu() const;

    ProgramPaths m_paths;
    MainSettings m_settings;
    CHPlan m_plan;
    TopPanel *m_top = nullptr;
    MainMenu *m_menu = nullptr;
    PortController *m_ports = nullptr;
    QTabWidget *m_pageControl = nullptr;
    ConsolePage *m_consolePage = nullptr;
    AirMonitorPage *m_airMonitorPage = nullptr;
    GraphInfoPanel *m_graphInfo = nullptr;
    BoardSetupGroup *m_boardSetup = nullptr;
    StatusPanels *m_statusBar = nullptr;
    // Index of the page that was current before a page change. It lets the change handler tell
    // leaving the Air monitor from entering it.
    int m_pageLeft = 0;
};
