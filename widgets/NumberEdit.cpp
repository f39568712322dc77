/*
 * Sets up a spin box without buttons that shows its value in decimal or padded hexadecimal.
 */
#include "widgets/NumberEdit.h"

NumberEdit::NumberEdit(Base base, int digits, int maximum, QWidget *parent)
    : QSpinBox(parent), m_base(base), m_digits(digits)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setDisplayIntegerBase(int(base));
    setRange(0, maximum);
    setAlignment(Qt::AlignRight);
}

QString NumberEdit::textFromValue(int value) const
{
    if (m_base == Base::Decimal)
        return QString::number(value);
    // With four digits, 10 is shown as 000A; longer numbers are not cut.
    return QString::number(value, 16).toUpper().rightJustified(m_digits, QLatin1Char('0'));
}
