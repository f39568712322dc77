#pragma once

#include <QList>
#include <QString>

class QWidget;

// One text the user can read: where it stands (the window's title, the control's objectName path
// and class) and what kind of text it is (caption, tooltip, menu item, tab, chart title...).
struct ScreenText
{
    QString window;
    QString control;
    QString kind;
    QString text;

    QString place() const { return window + QStringLiteral(" > ") + control; }
    bool operator==(const ScreenText &) const = default;
};

// Every text of a window and of the widgets, menus and charts it holds, shown or not: captions,
// window titles, tooltips, status and what's-this tips, tab texts and tips, group titles,
// placeholders, items of combo boxes the user cannot type into, table headers, menu titles and
// items, the title lines and axis captions of the charts, and the console's lines.
QList<ScreenText> screenTexts(const QWidget &window);

// "TabSheet4/AbColBitBtn7 (QPushButton)": the objectNames from the window down to the widget
// (unnamed levels left out) and its class, so a finding can be found in the sources.
QString controlPath(const QWidget &window, const QWidget &widget);

// The window's name in a finding: its class (its title changes with what it shows).
QString windowName(const QWidget &window);

// Whether a widget belongs to the window: the window's own widgets and its menus, not the
// windows it owns (the board windows are the main window's children), which are looked at
// themselves.
bool ownWidget(const QWidget &window, const QWidget &widget);

// Japanese script: hiragana, katakana (half-width too), CJK ideographs and punctuation,
// full-width forms and the ideographic space.
bool isJapanese(QChar c);
bool containsJapanese(const QString &text);
