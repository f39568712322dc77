#pragma once

#include "console/InputHistory.h"
#include "link/ControlGroup.h"
#include "link/ScreenOutput.h"

#include <QWidget>

#include <functional>

class ConsoleScreen;
class ModuleLink;
class QAction;
class QButtonGroup;
class QComboBox;
class QKeyEvent;
class QKeySequence;
class QLineEdit;
class QMenu;
class QPushButton;
class WireLogItem;

// The console page (TabSheet4): the screen, the screen-mode group, the counters, the input line
// with its history, the send and clear buttons, the code display and the console's pop-up menu
// with the page's function keys, the link ID check and the buttons that open the board windows
// and the binary code window. The main window puts the board setup group into the page.
class ConsolePage : public QWidget
{
    Q_OBJECT

public:
    explicit ConsolePage(ModuleLink &link, QWidget *parent = nullptr);

    // The main window's pop-up menu while this page is shown; its shortcuts work wherever the
    // focus is on the window while the page is shown.
    QMenu *PopupMenu2() const { return m_popupMenu; }
    ConsoleScreen &screen() const { return *m_screen; }
    QComboBox &inputLine() const { return *m_inputLine; }
    // The board setup group belongs to the board windows' side; it goes below the buttons.
    void placeBoardSetupGroup(QWidget *group);
    // The check item of the wire log in PopupMenu2.
    WireLogItem &wireLog() const { return *m_wireLog; }

    // Console colours in the settings file's format 0x00BBGGRR.
    void setColours(int fontColour, int backColour);
    void ScreenAppend(const QString &text, ScreenSource source);
    void refreshInputLength();
    // The page's part of a control group: the send button, or the whole page.
    void EnableControlGroup(ControlGroup group, bool enabled);

    // " 送信 / F9" (and "送信" in PopupMenu2): sends the input line; in command mode it also goes
    // into the history.
    void SpeedButton1Click();
    // " ｽｸﾘｰﾝ消去 / F7  ": clears the screen.
    void SpeedButton4Click();
    // "  ｲﾝﾌﾟｯﾄﾗｲﾝ消去　F8/Shift F8": clears the input line's text.
    void SpeedButton7Click();
    // "16進ﾃﾞｰﾀ送信": opens the binary code window.
    void AbColBitBtn7Click();
    // "ｽｸﾘｰﾝｴﾝﾄﾞ": moves the caret to the end of the screen.
    void VrDemoButton47Click();
    // "ｺｰﾄﾞ表示" held down: the screen shows character codes until it is released.
    void VrDemoButton48MouseDown();
    void VrDemoButton48MouseUp();
    // "ｲﾝﾌﾟｯﾄﾗｲﾝ全消去" (Shift+F8): clears the input line and its history.
    void N16Click();
    // "ﾌｫﾝﾄ設定": a font for the screen or the single-line field that had the focus.
    void Font1Click();
    // "ｽｸﾘｰﾝｶﾗｰ": the screen's background colour.
    void N13Click();
    // "ﾘﾝｸID確認": asks the module for its IDs and channel.
    void AbColBitBtn2Click();

signals:
    void inputBoardWindowWanted();  // "対　入力ボード通信"
    void outputBoardWindowWanted(); // "対　出力ボード通信"
    void binaryCodeWindowWanted();  // "16進ﾃﾞｰﾀ送信"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildScreenRow();
    QWidget *buildInputRow();
    QWidget *buildOtherPartsRow();
    void buildPopupMenu();
    QAction *addMenuItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                         const std::function<void()> &handler);
    bool inputLineKeyPress(const QKeyEvent *event);
    void writeTyped(const QString &characters);
    void showCounters(int lines, int characters);

    ModuleLink &m_link;
    InputHistory m_history;
    ConsoleScreen *m_screen = nullptr;
    QButtonGroup *m_screenMode = nullptr;
    QLineEdit *m_lineCount = nullptr;
    QLineEdit *m_dataCount = nullptr;
    QComboBox *m_inputLine = nullptr;
    QLineEdit *m_inputLength = nullptr;
    QPushButton *m_sendButton = nullptr;
    QPushButton *m_codeButton = nullptr;
    QMenu *m_popupMenu = nullptr;
    WireLogItem *m_wireLog = nullptr;
};
