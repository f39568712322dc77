#pragma once

#include <QColor>
#include <QWidget>

// A horizontal progress bar built of LED segments. LED style lights every segment up to the
// value; point style lights only the segment of the value.
class LedBar : public QWidget
{
    Q_OBJECT

public:
    enum class Style
    {
        Led,
        Point
    };

    explicit LedBar(QWidget *parent = nullptr);

    int value() const { return m_value; }
    Style style() const { return m_style; }

    void setRange(int min, int max);
    void setValue(int value);
    void setStyle(Style style);

    // Segment i (0-based, left to right) is lit.
    bool segmentLit(int segment) const;
    static constexpr int SegmentCount = 40;

    QSize sizeHint() const override { return {240, 16}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int valueSegment() const;

    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
    Style m_style = Style::Led;
};
