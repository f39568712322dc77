#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;

// The access key of a menu title or item ("&File": F; "Save && load": none), upper case.
QChar accessKey(const QString &text);

// What is wrong with the access keys of a menu and of its sub-menus, one finding each: two items
// of one menu with the same key, and an item without one, unless its menu's objectName is one of
// `keyless`. Separators and items that are only a dashed line have no key.
QStringList accessKeyFindings(const QMenu &menu, const QStringList &keyless = {});
// The same for a menu bar's titles and the menus it opens.
QStringList accessKeyFindings(const QMenuBar &bar, const QStringList &keyless = {});
