#pragma once

#include <QString>

#include <stdexcept>

// A number typed into a channel selector that is not a whole decimal number.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &text);
};

// The decimal value of a selector's text (surrounding blanks allowed); throws ConversionError.
int decimalValue(const QString &text);
