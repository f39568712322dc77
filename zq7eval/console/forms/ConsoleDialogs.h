#pragma once

#include <QColor>
#include <QFont>

#include <functional>

class QWidget;

// The console's font and screen colour dialogs. Both open without blocking; the choice is
// handed to the callback.
namespace ConsoleDialogs {

// FontDialog1 with an Apply button: `apply` gets the chosen font on OK and on every Apply.
void showFontDialog(QWidget *parent, const std::function<void(const QFont &)> &apply);

// ColorDialog1 with the sixteen preset custom colours; `accept` gets the colour on OK.
void showColourDialog(QWidget *parent, const QColor &initial,
                      const std::function<void(const QColor &)> &accept);

} // namespace ConsoleDialogs
