/*
 * Checks typing in two stages: validate() refuses wrong characters and too many digits, while
 * valueFromText() brings the number within the limits. textFromValue() gives the shown form,
 * padded and in upper case. A small proxy style supplies the repeat timing of the spin buttons.
 */
#include "widgets/NumberField.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The spin buttons take their repeat timing from the style, so a field with its own timing
// gets a style of its own.
class RepeatStyle : public QProxyStyle
{
public:
    RepeatStyle(int delayMs, int intervalMs) : m_delayMs(delayMs), m_intervalMs(intervalMs) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return m_delayMs;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return m_intervalMs;
        // Every other hint comes from the proxied style, so the look stays the same.
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_delayMs;
    int m_intervalMs;
};

// A lone sign or blank does not convert, so validate() refuses those too.
bool isDigitOfBase(QChar c, int base)
{
    bool ok = false;
    QString(c).toInt(&ok, base);
    return ok;
}

} // namespace

NumberField::NumberField(int base, int minimum, int maximum, QWidget *parent)
    : QSpinBox(parent), m_base(base)
{
    setRange(minimum, maximum);
    setDisplayIntegerBase(base);
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
}

void NumberField::setMaxDigits(int digits)
{
    m_maxDigits = digits;
    lineEdit()->setMaxLength(digits);
}

void NumberField::setMinDigits(int digits)
{
    m_minDigits = digits;
    // The new padding takes effect only when the text is made again, so the current value is
    // rewritten at once.
    lineEdit()->setText(textFromValue(value()));
}

void NumberField::setAutoRepeat(int delayMs, int intervalMs)
{
    auto *style = new RepeatStyle(delayMs, intervalMs);
    // setStyle() does not take ownership; as a child the style is deleted with the field.
    style->setParent(this);
    setStyle(style);
}

void NumberField::setBackground(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

QValidator::State NumberField::validate(QString &input, int &) const
{
    // Lets the user empty the field before typing a new number.
    if (input.isEmpty())
        return QValidator::Intermediate;
    if (input.size() > m_maxDigits)
        return QValidator::Invalid;
    for (const QChar c : input) {
        if (!isDigitOfBase(c, m_base))
            return QValidator::Invalid;
    }
    // The limits are left to valueFromText(); refusing here would block the typing instead.
    return QValidator::Acceptable;
}

int NumberField::valueFromText(const QString &text) const
{
    bool ok = false;
    // Read as 64 bits, so ten digits fit even in hexadecimal and can still be clamped: with a
    // maximum of 255, 999 becomes 255.
    const qlonglong typed = text.toLongLong(&ok, m_base);
    // Text that is no number, such as an empty field, keeps the present value.
    if (!ok)
        return value();
    return int(qBound(qlonglong(minimum()), typed, qlonglong(maximum())));
}

QString NumberField::textFromValue(int value) const
{
    return QString::number(value, m_base).toUpper().rightJustified(m_minDigits, QLatin1Char('0'));
}
