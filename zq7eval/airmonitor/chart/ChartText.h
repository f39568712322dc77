#pragma once

#include <QFont>
#include <QPainter>
#include <QStaticText>
#include <QString>

// Chart texts are the same from one drawing to the next (labels, titles), so their layout is
// kept: laying out text is the largest cost of a repaint otherwise.
class ChartText
{
public:
    explicit ChartText(const QFont &font);

    int width(const QString &text) const;
    int ascent() const { return m_ascent; }
    // Draws with the left end of the baseline at (x, baseline).
    void draw(QPainter &painter, int x, int baseline, const QString &text) const;
    // Centred on x.
    void drawCentred(QPainter &painter, int x, int baseline, const QString &text) const;

private:
    const QStaticText &layout(const QString &text) const;

    QFont m_font;
    // Prefix of the cache keys of this font, built once per drawing rather than per text.
    QString m_keyPrefix;
    int m_ascent;
};
