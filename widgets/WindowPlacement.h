#pragma once

#include <QRect>

class QWidget;

// Where a window of its own (no parent widget) opens: over the middle of the window that owns it,
// moved inside the available area of the owner's screen, so that a window wider than its owner
// does not open past the edge of the screen when the owner stands at it.
void centreOnOwner(QWidget &window, const QWidget &owner);

// The frame moved the least that puts it inside `available`; a frame larger than the area keeps
// its top-left corner (title bar and tool bar) on the screen.
QRect keptInside(QRect frame, const QRect &available);
