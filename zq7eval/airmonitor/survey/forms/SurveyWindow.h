#pragma once

#include "airmonitor/survey/forms/SurveyCharts.h"
#include "airmonitor/survey/forms/WaterfallImage.h"

#include "airmonitor/survey/ChannelSurvey.h"
#include "airmonitor/survey/SurveyCsv.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class ChartView;
class CHPlan;
class FreqScan;
class QIODevice;
class QLabel;
class QPushButton;
class QTableWidget;
class SurveyRecorder;
class WaterfallScale;
struct MeasurementData;

// The channel survey window "ﾁｬﾝﾈﾙ調査": the waterfall of the sweeps, occupancy and level bars
// per channel, the channel table, the quietest channels and the survey's facts, with clear and
// export. It takes every sweep the frequency-domain measurement completes, shown or not.
class SurveyWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int QuietCount = SurveyCharts::QuietCount;

    SurveyWindow(const FreqScan &scan, const MeasurementData &data, const CHPlan &plan,
                 QWidget *parent = nullptr);

    const ChannelSurvey &survey() const { return m_survey; }
    SurveyRecorder &recorder() { return *m_recorder; }
    const WaterfallImage &waterfall() const { return m_waterfall; }
    ChartView *waterfallChart() const { return m_waterfallChart; }
    ChartView *occupancyChart() const { return m_occupancyChart; }
    ChartView *levelChart() const { return m_levelChart; }
    WaterfallScale *waterfallScale() const { return m_waterfallScale; }
    QTableWidget *channelTable() const { return m_channelTable; }
    QTableWidget *quietTable() const { return m_quietTable; }

    // The threshold of the frequency-domain page; occupancy is counted against it.
    void setThreshold(double threshold);
    // The three charts as the window shows them, drawn through the chart layer.
    QImage graphsImage() const;

    // "ｸﾘｱ": drops the survey after asking, when it holds sweeps.
    void ClearButtonClick();
    // "ｽｲｰﾌﾟCSV保存": every sweep, one row each, to a CSV file.
    void SweepCsvButtonClick();
    // "集計CSV保存": each channel's occupancy and levels to a CSV file.
    void SummaryCsvButtonClick();
    // "PNG保存": the three graphs as one PNG picture.
    void PngButtonClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGraphs();
    QWidget *buildSide();
    QSize openingSize() const;
    void fitWaterfall();
    void recordingSwitched(bool on);
    void showDuration();
    void sweepTaken();
    void surveyRestarted();
    void showStatistics();
    void showFacts();
    void fillChannelTable(const QList<ChannelSummary> &summaries);
    void fillQuietTable(const QList<ChannelSummary> &ranked);
    QString frequencyText(int channel) const;
    // Asks for a path and writes through a temporary file, so a failed write leaves any old file
    // as it was; the survey itself stays in memory either way.
    void save(const QString &title, const QString &nameEnd, const QString &filter,
              const std::function<bool(QIODevice &)> &write);

    const FreqScan &m_scan;
    const CHPlan &m_plan;
    ChannelSurvey m_survey;
    SurveyRecorder *m_recorder;
    WaterfallImage m_waterfall;
    QList<int> m_quietest;
    QTimer m_durationTimer;
    QWidget *m_graphs = nullptr;
    ChartView *m_waterfallChart = nullptr;
    ChartView *m_occupancyChart = nullptr;
    ChartView *m_levelChart = nullptr;
    WaterfallScale *m_waterfallScale = nullptr;
    QTableWidget *m_channelTable = nullptr;
    QTableWidget *m_quietTable = nullptr;
    QLabel *m_startText = nullptr;
    QLabel *m_durationText = nullptr;
    QLabel *m_sweepsText = nullptr;
    QLabel *m_modelText = nullptr;
    QLabel *m_sourceText = nullptr;
    QLabel *m_thresholdText = nullptr;
};
