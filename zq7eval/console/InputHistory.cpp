/*
 * Compares with the last accepted line only: A, A, B, A adds A, B, A.
 */
#include "console/InputHistory.h"

bool InputHistory::take(const QString &line)
{
    if (line == m_last)
        return false;
    m_last = line;
    return true;
}
