#pragma once

#include <QColor>

// The settings file's colour format 0x00BBGGRR (red in the low byte) -> QColor.
inline QColor colourFromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// QColor -> the settings file's colour format 0x00BBGGRR.
inline int bgrFromColour(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}
