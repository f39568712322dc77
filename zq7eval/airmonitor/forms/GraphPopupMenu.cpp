/*
 * Builds the graph pop-up menu with its sub-menus, shortcuts and starting check marks. The order
 * of the calls in the constructor is the order on screen. No item is connected here: owners attach
 * to the member pointers. shareItems deletes two of the items, and connections made to those
 * before are lost with them.
 */
#include "GraphPopupMenu.h"

#include <QActionGroup>

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &keys)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    return action;
}

QAction *addCheckItem(QMenu *menu, const char *name, const QString &caption,
                      const QKeySequence &keys, bool checked)
{
    QAction *action = addItem(menu, name, caption, keys);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QMenu *addSubMenu(QMenu *menu, const char *name, const QString &caption)
{
    QMenu *sub = menu->addMenu(caption);
    sub->setObjectName(QString::fromLatin1(name));
    // The sub-menu and its entry in the parent menu are two objects, so both get the name.
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    return sub;
}

} // namespace

void GraphPopupMenu::shareItems(QAction *option, QAction *imageViewer)
{
    // The old item marks the position, so the shared action is inserted before it and only then is
    // the old one deleted. The pointer is taken by reference to update the member itself. A second
    // call with the same actions would delete them.
    const auto replace = [this](QAction *&item, QAction *shared) {
        PopupMenu1->insertAction(item, shared);
        delete item;
        item = shared;
    };
    replace(Option2, option);
    replace(Imageviewer1, imageViewer);
}

// The item pointers have no default values, so each one has to be set in this body.
GraphPopupMenu::GraphPopupMenu(QWidget *parent) : PopupMenu1(new QMenu(parent))
{
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu *m = PopupMenu1;
    Option2 = addItem(m, "Option2", tr("ｵﾌﾟｼｮﾝ"), Qt::CTRL | Qt::Key_O);
    m->addSeparator();
    Saveimagefile2 =
        addItem(m, "Saveimagefile2", tr("ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存"), Qt::CTRL | Qt::Key_G);
    Imageviewer1 = addItem(m, "Imageviewer1", tr("ｲﾒｰｼﾞﾋﾞｭｰｱ"), Qt::CTRL | Qt::Key_I);
    Copytoclipboard1 = addItem(m, "Copytoclipboard1", tr("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"), Qt::CTRL | Qt::Key_C);
    m->addSeparator();
    Savegraphdata2 = addItem(m, "Savegraphdata2", tr("ｸﾞﾗﾌﾃﾞｰﾀ保存"), Qt::CTRL | Qt::Key_S);
    Loadgraphdata2 = addItem(m, "Loadgraphdata2", tr("ｸﾞﾗﾌﾃﾞｰﾀ読込"), Qt::CTRL | Qt::Key_L);
    m->addSeparator();
    Printgraph2 = addItem(m, "Printgraph2", tr("ｸﾞﾗﾌ印刷"), Qt::CTRL | Qt::Key_P);
    m->addSeparator();
    Zoomout1 = addItem(m, "Zoomout1", tr("ｽﾞｰﾑｱｳﾄ"), Qt::Key_F10);
    Zoom2 = addItem(m, "Zoom2", tr("ｽﾞｰﾑｲﾝ"), Qt::Key_F11);
    Zoom1 = addItem(m, "Zoom1", tr("ｽﾞｰﾑ取消"), Qt::Key_F12);
    m->addSeparator();
    View1 = addSubMenu(m, "View1", tr("ｸﾞﾗﾌ外観"));
    N3D1 = addItem(View1, "N3D1", tr("3D"), Qt::Key_F3);
    Normal1 = addItem(View1, "Normal1", tr("ﾉｰﾏﾙ"), Qt::Key_F4);
    BarStyle1 = addSubMenu(m, "BarStyle1", tr("ﾊﾞｰｽﾀｲﾙ"));
    LED1 = addCheckItem(BarStyle1, "LED1", tr("LED"), Qt::Key_F5, true);
    Point1 = addCheckItem(BarStyle1, "Point1", tr("ﾎﾟｲﾝﾄ"), Qt::Key_F6, false);
    // One bar style is always chosen: choosing the chosen one again keeps it.
    auto *barStyles = new QActionGroup(PopupMenu1);
    // A QActionGroup is exclusive by default: checking Point1 unchecks LED1, which is the choice
    // at the start.
    barStyles->addAction(LED1);
    barStyles->addAction(Point1);
    Centerline1 = addCheckItem(m, "Centerline1", tr("ｾﾝﾀｰﾗｲﾝ表示"), Qt::Key_F7, true);
    Analizeline1 = addCheckItem(m, "Analizeline1", tr("ｱﾅﾗｲｽﾞﾗｲﾝ表示"), Qt::Key_F8, true);
    m->addSeparator();
    OneShot1 = addItem(m, "OneShot1", tr("ﾜﾝｽﾃｯﾌﾟ"), Qt::Key_F9);
    m->addSeparator();
    // An empty key sequence leaves the item without a shortcut.
    Survey1 = addItem(m, "Survey1", tr("ﾁｬﾝﾈﾙ調査"), QKeySequence());
}
