#pragma once

#include <QWidget>

// Places a window of its own (no parent widget) over the middle of the window that owns it; its
// size is settled first, so that a window not shown yet is centred at the size it will show.
inline void centreOnOwner(QWidget &window, const QWidget *owner)
{
    if (!owner)
        return;
    window.ensurePolished();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    window.move(frame.topLeft());
}
