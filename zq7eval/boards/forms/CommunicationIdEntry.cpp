/*
 * Pairs a decimal number field with a label showing the same number in hexadecimal. Edits and
 * load() both end in showHex(), which works the text out afresh from the field, so the label holds
 * no state of its own.
 */
#include "boards/forms/CommunicationIdEntry.h"

#include "boards/forms/BoardNames.h"
#include "widgets/NumberField.h"

#include <QLabel>

CommunicationIdEntry::CommunicationIdEntry(QObject *parent) : QObject(parent)
{
    // Created without a parent; the layout the owner puts it in gives it one.
    m_field = new NumberField(10, 0, MaximumId);
    m_field->setMaxDigits(8);
    m_field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_field->setAlignment(Qt::AlignRight);
    m_field->setObjectName(QLatin1String(BoardNames::IdField));
    m_hexDisplay = new QLabel(QStringLiteral("0000"));
    m_hexDisplay->setObjectName(QLatin1String(BoardNames::IdHex));
    m_hexDisplay->setAlignment(Qt::AlignCenter);
    m_hexDisplay->setFrameShape(QFrame::StyledPanel);
    m_hexDisplay->setMinimumWidth(72);
    connect(m_field, &NumberField::valueChanged, this, &CommunicationIdEntry::showHex);
    connect(m_field, &NumberField::editingFinished, this, &CommunicationIdEntry::showHex);
}

qint64 CommunicationIdEntry::value() const
{
    return m_field->value();
}

void CommunicationIdEntry::load(qint64 value)
{
    m_field->setValue(int(value));
    // Called directly so that the label does not depend on a change signal: loading 0 into a new
    // entry turns the starting "0000" into "0".
    showHex();
}

void CommunicationIdEntry::showHex()
{
    m_hexDisplay->setText(BoardFrame::hexText(value()));
}
