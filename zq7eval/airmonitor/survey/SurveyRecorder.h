#pragma once

#include "airmonitor/survey/ChannelSurvey.h"

#include <QObject>

#include <functional>

class CHPlan;
class FreqScan;
struct MeasurementData;

// Feeds a channel survey with every sweep the frequency-domain measurement completes, from
// either source; it sends nothing to the module. A sweep of another model's band starts the
// survey anew, since its channels are not the ones surveyed so far.
class SurveyRecorder : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // ms since the epoch

    SurveyRecorder(ChannelSurvey &survey, const FreqScan &scan, const MeasurementData &data,
                   const CHPlan &plan, QObject *parent = nullptr);

    // A survey's source as the screen and the CSV files show it, in the program's language.
    static QString shownSource(const QString &source);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    qint64 now() const { return m_clock(); }
    void takeSweep(int firstChannel, int lastChannel);

signals:
    void sweepTaken();
    // The survey began anew for another band.
    void surveyRestarted();

private:
    SurveySetup setupOfModel() const;

    ChannelSurvey &m_survey;
    const FreqScan &m_scan;
    const MeasurementData &m_data;
    const CHPlan &m_plan;
    Clock m_clock;
};
