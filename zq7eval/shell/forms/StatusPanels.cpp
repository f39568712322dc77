#include "shell/forms/StatusPanels.h"

#include <QLabel>

namespace {
constexpr int barHeight = 22;
constexpr int gap = 2;
} // namespace

StatusPanels::StatusPanels(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setFixedHeight(barHeight);
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(3);
        m_panels[i] = panel;
    }
    m_panels[4]->setAlignment(Qt::AlignCenter);
}

QString StatusPanels::text(int panel) const
{
    return panel >= 0 && panel < int(m_panels.size()) ? m_panels[panel]->text() : QString();
}

QString StatusPanels::hint(int panel) const
{
    return panel >= 0 && panel < int(m_panels.size()) ? m_panels[panel]->toolTip() : QString();
}

// Replies repeat the same texts many times a second; an unchanged text is left alone.
void StatusPanels::setText(int panel, const QString &text, const QString &whole)
{
    if (panel < 0 || panel >= int(m_panels.size()) ||
        (m_panels[panel]->text() == text && m_wholeTexts[panel] == whole))
        return;
    m_panels[panel]->setText(text);
    m_wholeTexts[panel] = whole;
    showWholeText(std::size_t(panel));
}

// The hint shows a shortened text in full, and a text too long for its panel whole.
void StatusPanels::showWholeText(std::size_t panel)
{
    QLabel *label = m_panels[panel];
    const int room = label->contentsRect().width() - label->indent();
    const bool cut = label->fontMetrics().horizontalAdvance(label->text()) > room;
    if (!m_wholeTexts[panel].isEmpty() && m_wholeTexts[panel] != label->text())
        label->setToolTip(m_wholeTexts[panel]);
    else
        label->setToolTip(cut ? label->text() : QString());
}

void StatusPanels::resizeEvent(QResizeEvent *)
{
    int x = 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const bool last = i + 1 == m_panels.size();
        const int w = last ? std::max(Widths[i], width() - x) : Widths[i];
        m_panels[i]->setGeometry(x, 0, w - gap, height());
        showWholeText(i);
        x += w;
    }
}
