#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

// The data of one chart: series of points by index, two axes, three title lines and the look of
// the background. Every change emits changed(); a view repaints once per event-loop turn.

struct ChartPoint
{
    double value = 0;
    QColor colour; // invalid: the series colour
};

enum class SeriesKind
{
    Bar,
    Area
};

struct ChartSeries
{
    SeriesKind kind = SeriesKind::Bar;
    QColor colour = Qt::red;
    QList<ChartPoint> points; // point i stands at X = i
    int barWidthPercent = 100;
    bool barOutline = true;
    bool areaLinesVisible = false; // the dividers and the boundary of an area
    QColor areaLineColour = Qt::black;
    bool pointsVisible = false;
    QColor pointColour = Qt::red;
    int pointRadius = 3;

    QColor colourOf(int index) const
    {
        const QColor own = points[index].colour;
        return own.isValid() ? own : colour;
    }
};

struct AxisRange
{
    double min = 0;
    double max = 1;
    bool operator==(const AxisRange &) const = default;
};

struct ChartAxis
{
    AxisRange range;
    double increment = 1; // distance between labels; wider when labels would overlap
    int minorTicks = 0;   // ticks between two labels
    QString title;
    bool gridCentered = false; // grid lines between the labels instead of on them
    double startPercent = 0;   // the axis runs over this share of the plot's width
    double endPercent = 100;
    // Labels show each value negated: an axis that counts down from its top, as "how long ago".
    bool labelsNegated = false;

    QString label(double value) const
    {
        return QString::number(labelsNegated ? 0.0 - value : value);
    }
};

class ChartModel : public QObject
{
    Q_OBJECT

public:
    explicit ChartModel(QObject *parent = nullptr);

    int addSeries(const ChartSeries &series);
    int seriesCount() const { return int(m_series.size()); }
    const ChartSeries &series(int s) const { return m_series[s]; }

    void resizePoints(int s, int count, double value);
    void setPoint(int s, int index, double value, const QColor &colour);
    void setPointValue(int s, int index, double value);
    // Points first..last (clamped to the series) get the value; their colours stay.
    void fillValues(int s, int first, int last, double value);
    void setSeriesColour(int s, const QColor &colour);
    void setBarWidthPercent(int s, int percent);
    void setAreaLines(int s, bool visible, const QColor &colour);
    void setPointMarkers(int s, bool visible, const QColor &colour);

    const ChartAxis &leftAxis() const { return m_left; }
    const ChartAxis &bottomAxis() const { return m_bottom; }
    void setLeftAxis(const ChartAxis &axis);
    void setBottomAxis(const ChartAxis &axis);
    // Setting a range from outside ends a zoom: the new range is the unzoomed one.
    void setLeftRange(AxisRange range);
    void setBottomMinimum(double min);
    void setBottomMaximum(double max);

    // Zoom keeps the ranges from before the first zoom step so that undo restores them.
    void zoomTo(AxisRange bottom, AxisRange left);
    void undoZoom();
    bool isZoomed() const { return m_zoomed; }

    const QStringList &titleLines() const { return m_titles; }
    void setTitleLine(int line, const QString &text);
    void setTitleLines(const QStringList &lines);
    // The title lines the plot leaves room for above it, three unless a chart needs fewer.
    int titleRoom() const { return m_titleRoom; }
    void setTitleRoom(int lines);

    QColor gradientStart() const { return m_gradientStart; }
    QColor gradientEnd() const { return m_gradientEnd; }
    void setGradient(const QColor &start, const QColor &end);

    bool is3D() const { return m_3d; }
    int depthPercent() const { return m_depthPercent; }
    void set3D(bool on);

    const QFont &font() const { return m_font; }

    // Counts the changes of everything but the series (axes, titles, background, view), so
    // that a drawing of those can be kept while only points change.
    quint64 layoutRevision() const { return m_layoutRevision; }
    // The same without the title lines: the scales beneath them stay when only a title changes.
    quint64 scalesRevision() const { return m_scalesRevision; }

signals:
    void changed();

private:
    bool validPoint(int s, int index) const;
    void leaveZoom();
    void layoutChanged();
    void titlesChanged();

    std::vector<ChartSeries> m_series;
    ChartAxis m_left;
    ChartAxis m_bottom;
    bool m_zoomed = false;
    AxisRange m_unzoomedBottom;
    AxisRange m_unzoomedLeft;
    QStringList m_titles{QString(), QString(), QString()};
    int m_titleRoom = 3;
    QColor m_gradientStart = Qt::lightGray;
    QColor m_gradientEnd = Qt::white;
    bool m_3d = false;
    int m_depthPercent = 10;
    QFont m_font;
    quint64 m_layoutRevision = 0;
    quint64 m_scalesRevision = 0;
};
