#pragma once

#include <QCursor>

// The program's five cursors, slots 1 to 5 ("ZQ7_1" to "ZQ7_5" among its resources).
namespace Cursors {

void load();
QCursor slot(int number);

} // namespace Cursors
