/*
 * Keeps a hexadecimal and a decimal spin field on the same value and shows that value in binary.
 * Each field's valueChanged signal runs a handler that writes the other field if it differs and
 * then renews the binary text. The window is only hidden when it closes, so the fields carry their
 * values over to the next showing.
 */
#include "console/forms/ConversionForm.h"

#include "console/BinaryText.h"
#include "console/forms/ConversionFormNames.h"
#include "widgets/NumberField.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Both fields share the range 0 to Conversion::Limit; only the base and the digit limit differ.
// The hints show why: FFFFFFF has 7 digits and the same number in decimal, 268435455, has 9.
NumberField *makeSpin(const char *name, int base, int digits, const QString &hint)
{
    auto *field = new NumberField(base, 0, Conversion::Limit);
    field->setObjectName(QLatin1String(name));
    field->setMaxDigits(digits);
    field->setToolTip(hint);
    field->setAutoRepeat(TConversionForm1::RepeatDelayMs, TConversionForm1::RepeatIntervalMs);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

TConversionForm1::TConversionForm1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QLatin1String(ConversionFormNames::Window));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_hexField =
        makeSpin(ConversionFormNames::HexField, 16, 7, QStringLiteral("Limit: 0..FFFFFFF(Hex)"));
    m_decimalField = makeSpin(ConversionFormNames::DecimalField, 10, 9,
                              QStringLiteral("Limit: 0..268435455(Dec.)"));
    // Filled here because the handlers run only on a change, and because the minimum width below
    // is measured from this text in the fixed font set before it.
    m_binaryField = new QLineEdit(Conversion::BinaryText(0));
    m_binaryField->setObjectName(QLatin1String(ConversionFormNames::BinaryField));
    m_binaryField->setToolTip(tr("ﾊﾞｲﾅﾘ-表示します。"));
    m_binaryField->setReadOnly(true);
    m_binaryField->setAlignment(Qt::AlignCenter);
    m_binaryField->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_binaryField->setMinimumWidth(
        m_binaryField->fontMetrics().horizontalAdvance(m_binaryField->text()) + 16);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QLatin1String(ConversionFormNames::OkButton));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Hex")), 0, 0);
    grid->addWidget(m_hexField, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Dec.")), 0, 2);
    grid->addWidget(m_decimalField, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Bin. ")), 1, 0);
    grid->addWidget(m_binaryField, 1, 1, 1, 3);
    grid->addWidget(ok, 2, 3);
    // Has to follow the last addWidget(), since the size hint comes from the finished layout.
    setFixedSize(sizeHint());

    connect(m_hexField, &NumberField::valueChanged, this,
            &TConversionForm1::AbNumSpin5ValueChanged);
    connect(m_decimalField, &NumberField::valueChanged, this,
            &TConversionForm1::AbNumSpin4ValueChanged);
    connect(ok, &QPushButton::clicked, this, &TConversionForm1::SpeedButton1Click);
}

void TConversionForm1::showModal()
{
    // Set before show(), because Qt applies a change of modality only when the window is next
    // shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

// A field given the value it already holds stays quiet, so the exchange ends after one round.
void TConversionForm1::AbNumSpin5ValueChanged(int value)
{
    // Entering FF in the hex field brings 255 here; setting the decimal field calls
    // AbNumSpin4ValueChanged(255), which finds the hex field already at 255 and writes nothing
    // back.
    if (m_decimalField->value() != value)
        m_decimalField->setValue(value);
    m_binaryField->setText(Conversion::BinaryText(quint32(value)));
}

void TConversionForm1::AbNumSpin4ValueChanged(int value)
{
    if (m_hexField->value() != value)
        m_hexField->setValue(value);
    // In a nested call the outer handler writes the same text once more, so it does not matter
    // which of the two finishes last.
    m_binaryField->setText(Conversion::BinaryText(quint32(value)));
}

void TConversionForm1::SpeedButton1Click()
{
    // accept() hides the dialog without destroying it.
    accept();
}
