#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A titled box of exclusive radio buttons, numbered from 0 in the order given and laid out in a
// row or a column, with item 0 checked. The box carries `name` as its objectName; the buttons'
// ids are what a handler of idToggled receives.
struct RadioGroup
{
    QGroupBox *box;
    QButtonGroup *buttons;
};

RadioGroup makeRadioGroup(const char *name, const QString &caption, const QStringList &items,
                          Qt::Orientation orientation);
