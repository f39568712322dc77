#pragma once

#include <QObject>

class QAction;
class QMenuBar;

// The main window's menu (MainMenu1) with its shortcuts. The window connects the actions.
class MainMenu : public QObject
{
    Q_OBJECT

public:
    explicit MainMenu(QMenuBar *bar);

    QAction *ImageViewer1;
    QAction *Closet1;
    QAction *SetCom;
    QAction *Reconnect1;
    QAction *Option1;
    QAction *HelpFolder1;
    QAction *N1;
    QAction *Version1;
};
