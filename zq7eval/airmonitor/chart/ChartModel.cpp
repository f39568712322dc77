/*
 * Holds the data and look of one chart and reports changes through changed(). Setters for points
 * and series style only emit the signal. Those for axes, zoom, title room, background and 3-D view
 * end in layoutChanged(), which raises both revision counters, while title texts raise only the
 * layout one. The renderer's kept layers are compared against these counters, so a new setter must
 * take the path that matches what it alters.
 */
#include "chart/ChartModel.h"

#include <algorithm>

ChartModel::ChartModel(QObject *parent) : QObject(parent)
{
    m_font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans")});
    m_font.setPixelSize(12);
}

// The returned index is the s that the other methods take; series are only ever appended, so it
// stays valid.
int ChartModel::addSeries(const ChartSeries &series)
{
    m_series.push_back(series);
    emit changed();
    return int(m_series.size()) - 1;
}

bool ChartModel::validPoint(int s, int index) const
{
    return s >= 0 && s < seriesCount() && index >= 0 && index < m_series[s].points.size();
}

void ChartModel::resizePoints(int s, int count, double value)
{
    if (s < 0 || s >= seriesCount())
        return;
    // The whole list is replaced, so colours set on single points are lost too; a negative count
    // leaves the series empty.
    m_series[s].points = QList<ChartPoint>(std::max(count, 0), ChartPoint{value, QColor()});
    emit changed();
}

void ChartModel::setPoint(int s, int index, double value, const QColor &colour)
{
    if (!validPoint(s, index))
        return;
    m_series[s].points[index] = ChartPoint{value, colour};
    emit changed();
}

void ChartModel::setPointValue(int s, int index, double value)
{
    if (!validPoint(s, index))
        return;
    m_series[s].points[index].value = value;
    emit changed();
}

void ChartModel::fillValues(int s, int first, int last, double value)
{
    if (s < 0 || s >= seriesCount())
        return;
    auto &points = m_series[s].points;
    // On ten points, first -5 and last 100 become 0 and 9. If nothing is left between them, the
    // loop does not run but changed() is still emitted.
    first = std::max(first, 0);
    last = std::min(last, int(points.size()) - 1);
    for (int i = first; i <= last; ++i)
        points[i].value = value;
    emit changed();
}

void ChartModel::setSeriesColour(int s, const QColor &colour)
{
    if (s < 0 || s >= seriesCount())
        return;
    m_series[s].colour = colour;
    emit changed();
}

void ChartModel::setBarWidthPercent(int s, int percent)
{
    if (s < 0 || s >= seriesCount())
        return;
    m_series[s].barWidthPercent = std::clamp(percent, 1, 100);
    emit changed();
}

void ChartModel::setAreaLines(int s, bool visible, const QColor &colour)
{
    if (s < 0 || s >= seriesCount())
        return;
    m_series[s].areaLinesVisible = visible;
    m_series[s].areaLineColour = colour;
    emit changed();
}

void ChartModel::setPointMarkers(int s, bool visible, const QColor &colour)
{
    if (s < 0 || s >= seriesCount())
        return;
    m_series[s].pointsVisible = visible;
    m_series[s].pointColour = colour;
    emit changed();
}

void ChartModel::setLeftAxis(const ChartAxis &axis)
{
    // The zoom flag has to go first, or a later undoZoom() would overwrite the new axis range with
    // the saved one.
    leaveZoom();
    m_left = axis;
    layoutChanged();
}

void ChartModel::setBottomAxis(const ChartAxis &axis)
{
    leaveZoom();
    m_bottom = axis;
    layoutChanged();
}

// Unlike the bottom setters this keeps a zoom going: the saved left range is replaced as well, so
// undoZoom() restores the old bottom range but keeps this left one.
void ChartModel::setLeftRange(AxisRange range)
{
    m_left.range = range;
    if (m_zoomed)
        m_unzoomedLeft = range;
    layoutChanged();
}

void ChartModel::setBottomMinimum(double min)
{
    leaveZoom();
    m_bottom.range.min = min;
    layoutChanged();
}

void ChartModel::setBottomMaximum(double max)
{
    leaveZoom();
    m_bottom.range.max = max;
    layoutChanged();
}

void ChartModel::zoomTo(AxisRange bottom, AxisRange left)
{
    // Only the first step saves the ranges. Zooming a bottom axis of 0..100 to 20..60 and then to
    // 30..40 still undoes to 0..100.
    if (!m_zoomed) {
        m_unzoomedBottom = m_bottom.range;
        m_unzoomedLeft = m_left.range;
        m_zoomed = true;
    }
    m_bottom.range = bottom;
    m_left.range = left;
    layoutChanged();
}

void ChartModel::undoZoom()
{
    if (m_zoomed) {
        m_bottom.range = m_unzoomedBottom;
        m_left.range = m_unzoomedLeft;
        m_zoomed = false;
    }
    layoutChanged();
}

void ChartModel::layoutChanged()
{
    ++m_scalesRevision;
    titlesChanged();
}

void ChartModel::titlesChanged()
{
    ++m_layoutRevision;
    emit changed();
}

// Drops only the flag. The axes keep their current ranges, and the saved ones go unread until the
// next zoomTo() overwrites them.
void ChartModel::leaveZoom()
{
    m_zoomed = false;
}

void ChartModel::setTitleLine(int line, const QString &text)
{
    if (line < 0 || line >= m_titles.size())
        return;
    m_titles[line] = text;
    titlesChanged();
}

void ChartModel::setTitleLines(const QStringList &lines)
{
    // The number of title lines stays fixed: missing ones become empty and surplus ones are
    // ignored.
    for (int i = 0; i < m_titles.size(); ++i)
        m_titles[i] = i < lines.size() ? lines[i] : QString();
    titlesChanged();
}

void ChartModel::setTitleRoom(int lines)
{
    m_titleRoom = std::clamp(lines, 0, int(m_titles.size()));
    layoutChanged();
}

void ChartModel::setGradient(const QColor &start, const QColor &end)
{
    m_gradientStart = start;
    m_gradientEnd = end;
    layoutChanged();
}

void ChartModel::set3D(bool on)
{
    m_3d = on;
    layoutChanged();
}
