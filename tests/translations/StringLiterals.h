#pragma once

#include <QList>
#include <QString>

// A string literal of a C++ source as the compiler reads it: its escapes resolved, raw strings
// taken as they stand; adjacent literals stay separate pieces.
struct StringLiteral
{
    int line = 0; // where the literal starts
    QString text;
};

// Every string literal of the source text outside comments; character literals are skipped.
QList<StringLiteral> stringLiterals(const QString &source);
