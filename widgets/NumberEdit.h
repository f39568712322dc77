#pragma once

#include <QSpinBox>

// A number field in decimal or hexadecimal with limits. Hexadecimal is shown in upper case and
// padded with zeros to its digit count, and shownText() is the shown form of the value.
class NumberEdit : public QSpinBox
{
    Q_OBJECT

public:
    enum class Base
    {
        Decimal = 10,
        Hexadecimal = 16
    };

    NumberEdit(Base base, int digits, int maximum, QWidget *parent = nullptr);

    // The value as the field shows it once editing is done.
    QString shownText() const { return textFromValue(value()); }

protected:
    QString textFromValue(int value) const override;

private:
    Base m_base;
    int m_digits;
};
