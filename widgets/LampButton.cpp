/*
 * Paints a push button in two layers: the style draws the empty button, then the lamp and the
 * caption go on top. The lamp state comes from setActive() and is independent of clicks. In
 * indicator-only mode the mouse handlers, the focus policy and the painting each leave out the
 * button behaviour.
 */
#include "widgets/LampButton.h"

#include "widgets/Lamp.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int lampSize = 10;
constexpr int lampMargin = 6;
} // namespace

LampButton::LampButton(const QString &caption, QWidget *parent, QColor onColour)
    : QPushButton(caption, parent), m_onColour(onColour)
{
}

void LampButton::setActive(bool on)
{
    // statusless repeats stop here, so activeChanged fires only on a real change.
    if (m_active == on)
        return;
    m_active = on;
    update();
    emit activeChanged(on);
}

void LampButton::setIndicatorOnly(bool indicatorOnly)
{
    m_indicatorOnly = indicatorOnly;
    // Without focus the button gets no key presses, so the space bar cannot click it.
    setFocusPolicy(indicatorOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void LampButton::mousePressEvent(QMouseEvent *event)
{
    // An ignored event goes on to the parent widget, and the button never enters its pressed
    // state.
    if (m_indicatorOnly)
        event->ignore();
    else
        QPushButton::mousePressEvent(event);
}

void LampButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_indicatorOnly)
        event->ignore();
    else
        QPushButton::mouseReleaseEvent(event);
}

void LampButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_indicatorOnly)
        event->ignore();
    else
        QPushButton::mouseDoubleClickEvent(event);
}

QSize LampButton::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    return {base.width() + lampSize + lampMargin, base.height()};
}

void LampButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style would centre the caption over the whole button; it is drawn below, clear of the
    // lamp.
    option.text.clear();
    // A lamp that takes no click must not light up under the mouse like a button.
    if (m_indicatorOnly)
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRectF lamp(lampMargin, (height() - lampSize) / 2.0, lampSize, lampSize);
    paintLamp(painter, lamp, m_onColour, m_active);

    // The caption starts at 6 + 10 + 2 = 18 pixels, right of the lamp.
    const QRect textRect = rect().adjusted(lampMargin + lampSize + 2, 0, -2, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
