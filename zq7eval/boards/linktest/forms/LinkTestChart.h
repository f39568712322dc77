#pragma once

#include "linktest/PollRecord.h"

#include <QObject>

#include <vector>

class ChartMapping;
class ChartView;
class QPainter;

// The link test's chart on a ChartView, so that it is drawn, saved, printed and copied through
// the chart layer's one render path: each poll's round trip as a bar, a red mark at the top for
// a poll without answer (orange for a late one), and the level before each poll, when it was
// measured, as a line against a second scale on the right.
class LinkTestChart : public QObject
{
    Q_OBJECT

public:
    static constexpr double LevelTop = -40;
    static constexpr double LevelBottom = -140;

    LinkTestChart(ChartView &view, QObject *parent = nullptr);

    // Starts again for a run with this answer window, which tops the round-trip scale.
    void reset(int answerWindowMs);
    void showPolls(const std::vector<PollRecord> &polls);

private:
    void drawOverlay(QPainter &painter, const ChartMapping &mapping) const;

    ChartView &m_view;
    std::vector<PollRecord> m_polls;
};
