#pragma once

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QString>

// A menu as its user reads it: the key shown beside each item (sub-menus included), and which
// items carry a check mark and whether it is set. Separators and blank items are left out.
struct MenuView
{
    QMap<QString, QString> keys;
    QMap<QString, bool> checks;

    explicit MenuView(const QMenu &menu) { read(menu); }

private:
    void read(const QMenu &menu)
    {
        for (const QAction *action : menu.actions()) {
            if (action->menu())
                read(*action->menu());
            if (action->isSeparator() || action->menu() || action->text().trimmed().isEmpty())
                continue;
            keys[action->text()] = action->shortcut().toString();
            if (action->isCheckable())
                checks[action->text()] = action->isChecked();
        }
    }
};
