/*
 * Shows short status texts in a row of sunken labels. setText() keeps each text's optional full
 * form beside it and lets showWholeText() choose the hint. A resize lays the labels out again and
 * chooses the hints anew, since the room for a text may have changed.
 */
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
        panel->setObjectName(objectName(StatusPanel(i)));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(3);
        m_panels[i] = panel;
    }
    label(StatusPanel::Maker)->setAlignment(Qt::AlignCenter);
}

QString StatusPanels::objectName(StatusPanel panel)
{
    return QStringLiteral("StatusBar1Panel%1").arg(int(panel));
}

QString StatusPanels::text(StatusPanel panel) const
{
    return label(panel)->text();
}

// Replies repeat the same texts many times a second; an unchanged text is left alone.
void StatusPanels::setText(StatusPanel panel, const QString &text, const QString &whole)
{
    const auto i = std::size_t(panel);
    // The full form is compared too: it can change, and the hint with it, under the same short
    // text.
    if (label(panel)->text() == text && m_wholeTexts[i] == whole)
        return;
    label(panel)->setText(text);
    m_wholeTexts[i] = whole;
    showWholeText(panel);
}

// The hint shows a shortened text in full, and a text too long for its panel whole.
void StatusPanels::showWholeText(StatusPanel panel)
{
    QLabel *shown = label(panel);
    const QString &whole = m_wholeTexts[std::size_t(panel)];
    const int room = shown->contentsRect().width() - shown->indent();
    const bool cut = shown->fontMetrics().horizontalAdvance(shown->text()) > room;
    if (!whole.isEmpty() && whole != shown->text())
        shown->setToolTip(whole);
    else
        shown->setToolTip(cut ? shown->text() : QString());
}

void StatusPanels::resizeEvent(QResizeEvent *)
{
    int x = 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const bool last = i + 1 == m_panels.size();
        // The first four widths add up to 610. In a bar 900 wide the last panel gets max(50, 290)
        // = 290, drawn 288 wide after the gap; in one 600 wide it keeps 50 and starts beyond the
        // edge.
        const int w = last ? std::max(Widths[i], width() - x) : Widths[i];
        m_panels[i]->setGeometry(x, 0, w - gap, height());
        showWholeText(StatusPanel(i));
        x += w;
    }
}
