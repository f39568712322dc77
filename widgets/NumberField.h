#pragma once

#include <QSpinBox>

// A whole-number field in decimal or upper-case hexadecimal with limits: typed values beyond a
// limit are held at that limit instead of being refused, the number of typed digits is capped,
// and the spin buttons (when shown) repeat after a set delay at a set rate.
class NumberField : public QSpinBox
{
    Q_OBJECT

public:
    NumberField(int base, int minimum, int maximum, QWidget *parent = nullptr);

    // At most `digits` digits can be typed.
    void setMaxDigits(int digits);
    // The value is shown with at least `digits` digits, zero-padded.
    void setMinDigits(int digits);
    void setAutoRepeat(int delayMs, int intervalMs);
    // The field's background (the window's button colour when it is not the active one).
    void setBackground(const QColor &colour);
    // The value as the field shows it once editing is done.
    QString shownText() const { return textFromValue(value()); }

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;

private:
    int m_base;
    int m_maxDigits = 10;
    int m_minDigits = 1;
};
