#pragma once

#include <QColor>

#include <functional>
#include <optional>

class QWidget;

// The program's colour dialog ColorDialog1: full view, solid colours only, its sixteen custom
// colours preset (ColorA to ColorP). It opens without blocking; `done` gets the chosen colour, or
// nothing when the dialog was cancelled.
void showPresetColourDialog(QWidget *parent, const QColor &initial,
                            const std::function<void(std::optional<QColor>)> &done);
