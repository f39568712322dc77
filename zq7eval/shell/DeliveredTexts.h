#pragma once

#include <QString>

// The texts of the delivered settings file that are the program's own words: its name (window
// caption, application title) and the version box's lines. While a value is still the delivered
// one it is shown in the program's language; a value the user wrote is shown as written.
namespace DeliveredTexts {

QString shown(const QString &value);

} // namespace DeliveredTexts
