/*
 * Finds menu items that share an access key or lack one. Each menu is checked on its own, since a
 * key has to be unique only among the items shown together; the public functions then descend into
 * the sub-menus and join the findings in menu order.
 */
#include "AccessKeys.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

QString shown(const QString &text)
{
    return QString(text).remove(QLatin1Char('&'));
}

// An item that only draws a line across the menu, as a separator does: nothing to choose.
bool isDashedLine(const QString &text)
{
    // The check for an empty text is needed because all_of is true for an empty range; an item
    // without text would otherwise pass as a line.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char('-'); });
}

// The keys of the items of one menu; `where` names the menu in a finding.
QStringList clashes(const QList<QAction *> &actions, const QString &where, bool keyless)
{
    QStringList findings;
    QMap<QChar, QString> taken;
    for (const QAction *action : actions) {
        if (action->isSeparator() || isDashedLine(action->text()) || !action->isVisible())
            continue;
        const QChar key = accessKey(action->text());
        if (key.isNull()) {
            if (!keyless)
                findings << QStringLiteral("%1: \"%2\" has no access key")
                                .arg(where, shown(action->text()));
        } else if (taken.contains(key)) {
            findings << QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                            .arg(where, taken[key], shown(action->text()), QString(key));
        } else {
            // The first item keeps the key, so a third item with the same key is again reported
            // against the first.
            taken[key] = shown(action->text());
        }
    }
    return findings;
}

} // namespace

QChar accessKey(const QString &text)
{
    // Stops one short of the end, so a lone & as the last character gives no key. In "A && &b" the
    // doubled & is skipped as a pair and the key is B.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

QStringList accessKeyFindings(const QMenu &menu, const QStringList &keyless)
{
    // A menu without a title is named by its objectName, so that a finding still tells where it
    // belongs.
    const QString where = menu.title().isEmpty() ? menu.objectName() : shown(menu.title());
    QStringList findings = clashes(menu.actions(), where, keyless.contains(menu.objectName()));
    for (const QAction *action : menu.actions()) {
        if (action->menu())
            findings << accessKeyFindings(*action->menu(), keyless);
    }
    return findings;
}

QStringList accessKeyFindings(const QMenuBar &bar, const QStringList &keyless)
{
    // Titles on the bar need a key in any case; the keyless names apply only to the menus below
    // it.
    QStringList findings = clashes(bar.actions(), bar.objectName(), false);
    for (const QAction *action : bar.actions()) {
        if (action->menu())
            findings << accessKeyFindings(*action->menu(), keyless);
    }
    return findings;
}
