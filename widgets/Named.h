#pragma once

#include <QObject>
#include <QString>

// Gives a new control its objectName in the same expression that creates it: windows and tests
// find their controls by these names.
template <typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}
