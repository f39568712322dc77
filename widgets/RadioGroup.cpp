/*
 * Builds the box, its layout and its button group; the group and buttons are children of the box
 * and go with it, while the box itself has no parent yet.
 */
#include "RadioGroup.h"

#include "Named.h"

#include <QBoxLayout>
#include <QRadioButton>

RadioGroup makeRadioGroup(const char *name, const QString &caption, const QStringList &items,
                          Qt::Orientation orientation)
{
    auto *box = named(new QGroupBox(caption), name);
    auto *layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, box);
    auto *buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], box);
        layout->addWidget(button);
        buttons->addButton(button, i);
    }
    // `items` must hold at least one entry, or there is no button 0.
    buttons->button(0)->setChecked(true);
    return {box, buttons};
}
