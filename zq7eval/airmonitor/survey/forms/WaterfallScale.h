#pragma once

#include <QWidget>

class ChartView;

// The colour scale beside the waterfall: the colours of the levels from the floor to the top
// of the level axis, standing as tall as the waterfall's plot, with dBm labels.
class WaterfallScale : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LabelStep = 20;

    explicit WaterfallScale(const ChartView &waterfall, QWidget *parent = nullptr);

    // The bar's pixel row of a level, in this widget's coordinates.
    int yForLevel(double level) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect barRect() const;

    const ChartView &m_waterfall;
};
