#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The one coordinate of a span of `length` starting at `start`, moved inside [low, high).
int keptInside(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length));
}

QRect availableAreaOf(const QWidget &owner)
{
    const QScreen *screen = QGuiApplication::screenAt(owner.frameGeometry().center());
    if (!screen)
        screen = owner.screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QRect keptInside(QRect frame, const QRect &available)
{
    if (!available.isValid())
        return frame;
    frame.moveLeft(keptInside(frame.left(), frame.width(), available.left(),
                              available.left() + available.width()));
    frame.moveTop(keptInside(frame.top(), frame.height(), available.top(),
                             available.top() + available.height()));
    return frame;
}

void centreOnOwner(QWidget &window, const QWidget &owner)
{
    // The size is settled first, so that a window not shown yet is placed at the size it shows.
    window.ensurePolished();
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(owner.frameGeometry().center());
    window.move(keptInside(frame, availableAreaOf(owner)).topLeft());
}
