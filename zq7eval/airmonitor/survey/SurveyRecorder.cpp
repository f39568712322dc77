/*
 * Passes each completed sweep from the scan into the survey: the signal leads to takeSweep(),
 * which restarts the survey if the model or band differs, reads the levels from the measurement
 * data and then announces the new sweep. Survey, scan, data and plan are held by reference and
 * must outlive the recorder's use of them.
 */
#include "SurveyRecorder.h"

#include "airmonitor/FreqScan.h"
#include "airmonitor/MeasurementData.h"
#include "module/CHPlan.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace {

// The survey keeps the Japanese name; the screen and the CSV files show it in the program's
// language.
QString sourceText(FreqScan::Source source)
{
    // The macro only marks the text for translation and returns it as it is; shownSource() looks
    // it up under the same context.
    return QString::fromUtf8(source == FreqScan::Source::Destination
                                 ? QT_TRANSLATE_NOOP("SurveyRecorder", "目的局")
                                 : QT_TRANSLATE_NOOP("SurveyRecorder", "発信局"));
}

} // namespace

QString SurveyRecorder::shownSource(const QString &source)
{
    return QCoreApplication::translate("SurveyRecorder", source.toUtf8().constData());
}

SurveyRecorder::SurveyRecorder(ChannelSurvey &survey, const FreqScan &scan,
                               const MeasurementData &data, const CHPlan &plan, QObject *parent)
    : QObject(parent), m_survey(survey), m_scan(scan), m_data(data), m_plan(plan),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    connect(&scan, &FreqScan::sweepCompleted, this, &SurveyRecorder::takeSweep);
}

SurveySetup SurveyRecorder::setupOfModel() const
{
    const CurrentModelValues &model = m_plan.CurrentModel;
    return {model.Name, std::max(0, model.MinCh),
            std::min(MeasurementData::Channels - 1, model.MaxCh)};
}

void SurveyRecorder::takeSweep(int firstChannel, int lastChannel)
{
    // Cut to the channels the measurement data has; a range wholly outside them leaves first above
    // last and is dropped.
    const int first = std::max(0, firstChannel);
    const int last = std::min(MeasurementData::Channels - 1, lastChannel);
    if (first > last)
        return;
    const SurveySetup setup = setupOfModel();
    // Compares the name and both band ends. Restarting has to come before addSweep(), which maps
    // channels to columns by the survey's setup.
    if (!(setup == m_survey.setup())) {
        m_survey.begin(setup);
        emit surveyRestarted();
    }
    QList<std::optional<int>> levels;
    for (int c = first; c <= last; ++c)
        levels.append(m_data.reading(c));
    m_survey.setSource(sourceText(m_scan.source()));
    m_survey.addSweep(m_clock(), first, levels);
    emit sweepTaken();
}
