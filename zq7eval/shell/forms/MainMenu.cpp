#include "shell/forms/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction *addItem(QMenu *menu, const char *name, const QString &caption,
                 const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainMenu::MainMenu(QMenuBar *bar) : QObject(bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *file = bar->addMenu(QStringLiteral("ﾌｧｲﾙ"));
    ImageViewer1 = addItem(file, "ImageViewer1", QStringLiteral("ｲﾒｰｼﾞﾋﾞｭｰｱ"),
                           QKeySequence(Qt::CTRL | Qt::Key_I));
    Closet1 =
        addItem(file, "Closet1", QStringLiteral("閉じる"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *settings = bar->addMenu(QStringLiteral("ｾｯﾃｨﾝｸﾞ"));
    SetCom = addItem(settings, "SetCom", QStringLiteral("COMﾎﾟｰﾄ"), QKeySequence(Qt::Key_F2));
    Reconnect1 = addItem(settings, "Reconnect1", QStringLiteral("ﾎﾟｰﾄ自動再接続"));
    Reconnect1->setCheckable(true);
    Option1 =
        addItem(settings, "Option1", QStringLiteral("ｵﾌﾟｼｮﾝ"), QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu *help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ"));
    HelpFolder1 =
        addItem(help, "HelpFolder1", QStringLiteral("ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く"), QKeySequence(Qt::Key_F1));
    N1 = addItem(help, "N1", QStringLiteral("-------------------"));
    Version1 = addItem(help, "Version1", QStringLiteral("ﾊﾞｰｼﾞｮﾝ"));
}
