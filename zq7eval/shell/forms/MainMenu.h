#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu (MainMenu1) with its shortcuts. The window connects the actions.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    QAction *LinkTest1;    // "ﾘﾝｸﾃｽﾄ": the link test to the input board
    QAction *ImageViewer1; // "ｲﾒｰｼﾞﾋﾞｭｰｱ": the picture viewer
    QAction *Closet1;      // "閉じる" (Ctrl+Q)
    QAction *SetCom;       // "COMﾎﾟｰﾄ" (F2): the COM port setup dialog
    QAction *Reconnect1;   // "ﾎﾟｰﾄ自動再接続", checkable
    QAction *Option1;      // "ｵﾌﾟｼｮﾝ" (Ctrl+O): the options dialog
    QAction *Japanese1;    // "言語" > "日本語", one of two checkable choices
    QAction *English1;     // "言語" > "English"
    QAction *HelpFolder1;  // "ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く" (F1)
    QAction *N1;           // the separator between the two commands
    QAction *Version1;     // "ﾊﾞｰｼﾞｮﾝ": the version box

private:
    void addLanguageMenu(QMenu *settings);
};
