#include "widgets/LampButton.h"

#include "widgets/Lamp.h"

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
    if (m_active == on)
        return;
    m_active = on;
    update();
    emit activeChanged(on);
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
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRectF lamp(lampMargin, (height() - lampSize) / 2.0, lampSize, lampSize);
    paintLamp(painter, lamp, m_onColour, m_active);

    const QRect textRect = rect().adjusted(lampMargin + lampSize + 2, 0, -2, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
