/*
 * Keeps a checkable button's caption in step with its state, through the one toggled signal.
 */
#include "widgets/SwitchButton.h"

SwitchButton::SwitchButton(const QString &captionOff, const QString &captionOn, QWidget *parent)
    : QPushButton(captionOff, parent), m_captionOff(captionOff), m_captionOn(captionOn)
{
    setCheckable(true);
    connect(this, &QPushButton::toggled, this, [this](bool on) {
        // The caption changes first, so listeners to statusChanged already see it.
        showCaption(on);
        emit statusChanged(on);
    });
}

void SwitchButton::showCaption(bool on)
{
    setText(on ? m_captionOn : m_captionOff);
}
