/*
 * Builds the window's menu bar: the constructor fills three menus from left to right through
 * addItem and hands the settings menu to addLanguageMenu for the language choices. The resulting
 * actions stay in public members for the window to connect. Nothing here reacts to a click or sets
 * a check mark at start.
 */
#include "shell/forms/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu owns the returned action. The name becomes the untranslated object name, while the
// caption arrives already translated; without a shortcut argument the empty key sequence assigns
// no key.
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

    QMenu *file = bar->addMenu(tr("ﾌｧｲﾙ"));
    LinkTest1 = addItem(file, "LinkTest1", tr("ﾘﾝｸﾃｽﾄ"));
    ImageViewer1 =
        addItem(file, "ImageViewer1", tr("ｲﾒｰｼﾞﾋﾞｭｰｱ"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Closet1 = addItem(file, "Closet1", tr("閉じる"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *settings = bar->addMenu(tr("ｾｯﾃｨﾝｸﾞ"));
    SetCom = addItem(settings, "SetCom", tr("COMﾎﾟｰﾄ"), QKeySequence(Qt::Key_F2));
    Reconnect1 = addItem(settings, "Reconnect1", tr("ﾎﾟｰﾄ自動再接続"));
    Reconnect1->setCheckable(true);
    Option1 = addItem(settings, "Option1", tr("ｵﾌﾟｼｮﾝ"), QKeySequence(Qt::CTRL | Qt::Key_O));
    addLanguageMenu(settings);

    QMenu *help = bar->addMenu(tr("ﾍﾙﾌﾟ"));
    HelpFolder1 = addItem(help, "HelpFolder1", tr("ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く"), QKeySequence(Qt::Key_F1));
    N1 = help->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Version1 = addItem(help, "Version1", tr("ﾊﾞｰｼﾞｮﾝ"));
}

// Each language is named in its own words, so that a user who cannot read the other language
// still finds the way back.
void MainMenu::addLanguageMenu(QMenu *settings)
{
    QMenu *languages = settings->addMenu(tr("言語"));
    languages->setObjectName(QStringLiteral("Language1"));
    // An action group is exclusive by default, so checking one language unchecks the other.
    auto *group = new QActionGroup(languages);
    Japanese1 = addItem(languages, "Japanese1", QStringLiteral("日本語"));
    English1 = addItem(languages, "English1", QStringLiteral("English"));
    for (QAction *choice : {Japanese1, English1}) {
        choice->setCheckable(true);
        group->addAction(choice);
    }
}
