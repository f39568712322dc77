/*
 * Converts selector text to an int and reports failure as an exception with a translated message.
 */
#include "DecimalText.h"

#include <QCoreApplication>

ConversionError::ConversionError(const QString &text)
    : std::runtime_error(
          QCoreApplication::translate("ConversionError", "'%1' は有効な整数値ではありません。")
              .arg(text)
              .toStdString())
{
}

int decimalValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    // Empty text and numbers beyond int fail too; the message quotes the text untrimmed.
    if (!ok)
        throw ConversionError(text);
    return value;
}
