#pragma once

#include <QList>
#include <QString>

class QWidget;

// How much room one text needs in its control and how much the control gives it, both in pixels
// of the control's font: the widest line for one-line controls, the height of the wrapped text
// for a label that wraps its words.
struct TextFit
{
    QString window;  // the window's class
    QString control; // objectName path and class
    QString text;
    int needed = 0;
    int available = 0;
    bool wrapped = false; // a word-wrapping label: the figures are heights

    bool fits() const { return needed <= available; }
    bool sameText(const TextFit &other) const
    {
        return window == other.window && control == other.control && text == other.text;
    }
};

// Every text of the visible push buttons, tool buttons, check boxes, radio buttons, labels, tabs
// and group titles of a shown window, against the room its style (or its own painting) gives
// it and the part of the control its ancestors leave in view.
QList<TextFit> measureTexts(const QWidget &window);

// "&Save" and "Save && load" as shown: "Save", "Save & load".
QString withoutMnemonics(const QString &text);
