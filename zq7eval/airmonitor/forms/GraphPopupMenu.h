#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

// The graph pop-up menu of the Air monitor page with every item under its own name. Items
// whose work belongs to other windows (options, files, pictures, printing, one step) are
// connected by their owners.
struct GraphPopupMenu
{
    Q_DECLARE_TR_FUNCTIONS(GraphPopupMenu)

public:
    explicit GraphPopupMenu(QWidget *parent);

    // Puts the main window's own "ｵﾌﾟｼｮﾝ" and "ｲﾒｰｼﾞﾋﾞｭｰｱ" items in the places of Option2 and
    // Imageviewer1, which then point to them: one action per key, since Qt fires nothing for a
    // key that two actions of one window claim.
    void shareItems(QAction *option, QAction *imageViewer);

    QMenu *PopupMenu1;
    QAction *Option2;
    QAction *Saveimagefile2;
    QAction *Imageviewer1;
    QAction *Copytoclipboard1;
    QAction *Savegraphdata2;
    QAction *Loadgraphdata2;
    QAction *Printgraph2;
    QAction *Zoomout1;
    QAction *Zoom2;
    QAction *Zoom1;
    QMenu *View1;
    QAction *N3D1;
    QAction *Normal1;
    QMenu *BarStyle1;
    QAction *LED1;
    QAction *Point1;
    QAction *Centerline1;
    QAction *Analizeline1;
    QAction *OneShot1;
    QAction *Survey1; // opens the channel survey window
};
