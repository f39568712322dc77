#pragma once

#include <QDialog>

class NumberField;
class QLineEdit;

// The hex-decimal conversion window: a hexadecimal and a decimal field kept in step, with the
// value's 32 bits below. Created once; shown modally by "Hex変換"; its values stay between
// showings.
class TConversionForm1 : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("Hex - Decimal conversion");
    static constexpr int RepeatDelayMs = 500;
    static constexpr int RepeatIntervalMs = 100;

    explicit TConversionForm1(QWidget *parent = nullptr);

    // Shows the window modally without blocking the caller.
    void showModal();

    // The hex field (5) or the decimal field (4) changed: the other one and the binary text follow.
    void AbNumSpin5ValueChanged(int value);
    void AbNumSpin4ValueChanged(int value);
    // "OK": closes the window.
    void SpeedButton1Click();

private:
    NumberField *m_hexField;
    NumberField *m_decimalField;
    QLineEdit *m_binaryField;
};
