#pragma once

#include "boards/BoardFrame.h"

#include <QObject>

class NumberField;
class QLabel;
class QWidget;

// The communication-ID field (decimal, at most 99999999: the lower eight digits of a module's
// serial number) and the hexadecimal display beside it. The owner lays both out with its own
// labels.
class CommunicationIdEntry : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaximumId = 99999999;

    explicit CommunicationIdEntry(QObject *parent);

    NumberField *field() const { return m_field; }
    QLabel *hexDisplay() const { return m_hexDisplay; }

    qint64 value() const;
    CommunicationId id() const { return CommunicationId::fromFieldValue(value()); }
    // Takes a value and shows its hexadecimal text, whether or not the value changed.
    void load(qint64 value);

private:
    void showHex();

    NumberField *m_field = nullptr;
    QLabel *m_hexDisplay = nullptr;
};
