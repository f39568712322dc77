/*
 * Loads the five cursor pictures once and hands them out by slot number, with the arrow standing
 * in for a missing picture or an unknown slot.
 */
#include "shell/forms/Cursors.h"

#include <QPixmap>

#include <array>

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside it.
static void initCursorResources()
{
    Q_INIT_RESOURCE(cursors);
}

namespace Cursors {
namespace {

std::array<QCursor, 6> &cursorTable()
{
    // Six entries let the slots 1 to 5 index directly; entry 0 is unused. Being local, the table
    // is built on first use rather than at program load, when no application object exists yet.
    static std::array<QCursor, 6> cursors;
    return cursors;
}

// Where each picture points: arrows at their tip, the cross-hair at its centre.
QPoint hotSpot(int number)
{
    return number == 3 ? QPoint(16, 16) : QPoint(1, 1);
}

} // namespace

void load()
{
    initCursorResources();
    for (int number = 1; number <= 5; ++number) {
        const QPixmap picture(QStringLiteral(":/cursors/ZQ7_%1").arg(number));
        cursorTable()[number] = picture.isNull()
                                    ? QCursor(Qt::ArrowCursor)
                                    : QCursor(picture, hotSpot(number).x(), hotSpot(number).y());
    }
}

QCursor slot(int number)
{
    return number >= 1 && number <= 5 ? cursorTable()[number] : QCursor(Qt::ArrowCursor);
}

} // namespace Cursors
