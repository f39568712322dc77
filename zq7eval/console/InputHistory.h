#pragma once

#include <QString>

// The input line's history rule: a sent line is added unless it repeats the line added last.
// Clearing the list does not forget that line.
class InputHistory
{
public:
    // True when `line` is to be appended to the list; it then becomes the line added last.
    bool take(const QString &line);
    const QString &LastHistoryText() const { return m_last; }

private:
    QString m_last;
};
