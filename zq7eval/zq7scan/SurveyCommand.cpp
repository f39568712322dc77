/*
 * Surveys a band for a set time and reports how busy each channel was. Signals from run.freq drive
 * it: each reading updates the progress line, and each completed sweep writes its rows and checks
 * the clock, while the survey gathers the statistics. The summary and the ranking are made from
 * the survey only after the module has been restored, so slow or failing output there cannot delay
 * the restore.
 */
#include "Commands.h"
#include "OutputFile.h"
#include "ScanOptions.h"
#include "ScanRun.h"
#include "SweepRows.h"

#include "airmonitor/survey/ChannelSurvey.h"
#include "airmonitor/survey/QuietChannels.h"
#include "airmonitor/survey/SurveyRecorder.h"

#include <QElapsedTimer>

#include <memory>

namespace {

constexpr int QuietestShown = 5;

// Ranks count from 1; 0 means the channel is not in the list.
qsizetype rankOf(const QList<ChannelSummary> &ranked, int channel)
{
    for (qsizetype i = 0; i < ranked.size(); ++i) {
        if (ranked[i].channel == channel)
            return i + 1;
    }
    return 0;
}

// UTF-8, one row per channel of the band; a channel without a reading has empty statistics.
QByteArray summaryRows(const ScanRun &run, const ChannelSurvey &survey)
{
    QByteArray text = "channel,frequency_mhz,occupancy_percent,mean_dbm,max_dbm,p90_dbm,"
                      "readings,rank\n";
    // The ranking is a separate list, so the rows keep the survey's own order and each looks up
    // its place here.
    const QList<ChannelSummary> ranked = rankQuietest(survey.summaries());
    for (const ChannelSummary &c : survey.summaries()) {
        // Without a reading the row keeps its eight fields: channel and frequency are followed by
        // ",,,,,0,", with only the reading count filled in. Occupancy is a fraction, so 0.25 is
        // written as 25.0.
        const bool measured = c.sweeps > 0;
        const QStringList fields{
            QString::number(c.channel),
            run.frequency(c.channel),
            measured ? QString::number(c.occupancy * 100, 'f', 1) : QString(),
            measured ? QString::number(c.mean, 'f', 1) : QString(),
            measured ? QString::number(c.maximum) : QString(),
            measured ? QString::number(c.p90) : QString(),
            QString::number(c.sweeps),
            measured ? QString::number(rankOf(ranked, c.channel)) : QString(),
        };
        text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return text;
}

QByteArray quietestText(const ScanRun &run, const ChannelSurvey &survey)
{
    const QList<ChannelSummary> ranked = rankQuietest(survey.summaries());
    QString text = QStringLiteral("quietest channels of %1 sweeps:\n").arg(survey.sweepCount());
    // The list is shorter than QuietestShown when fewer channels are ranked.
    for (qsizetype i = 0; i < ranked.size() && i < QuietestShown; ++i) {
        const ChannelSummary &c = ranked[i];
        text += QStringLiteral("%1. channel %2  %3 MHz  occupancy %4 %  p90 %5 dBm  mean %6 dBm\n")
                    .arg(i + 1)
                    .arg(c.channel)
                    .arg(run.frequency(c.channel))
                    .arg(c.occupancy * 100, 0, 'f', 1)
                    .arg(c.p90)
                    .arg(c.mean, 0, 'f', 1);
    }
    return text.toUtf8();
}

} // namespace

// Sweeps the whole band for the given time with the survey of the window listening, writing the
// sweeps' rows as they come; then the per-channel summary and the quietest channels, which go to
// standard error when the rows take standard output.
int runSurvey(ScanRun &run)
{
    const ScanOptions &options = run.options;
    SweepRows rows(run, options.csv, OutputFile::Mode::Replace);
    OutputFile summary(options.summary);
    ChannelSurvey survey;
    SurveyRecorder recorder(survey, run.freq, run.data, run.plan);
    if (!run.enterAirMonitor(MonitorMode::MonitorFreq))
        return run.setupFailed();
    QElapsedTimer elapsed;
    // Needs durationSeconds to be set. Widening before the multiplication matters: in a 32-bit
    // int, anything above 2147483 seconds would overflow.
    const qint64 durationMs = qint64(*options.durationSeconds) * 1000;
    // The time is checked only between sweeps, so the last one is always whole: with 25-second
    // sweeps, a 60-second survey ends after the third, at about 75 seconds.
    QObject::connect(&run.freq, &FreqScan::sweepCompleted, [&] {
        if (rows.writeSweep() && elapsed.elapsed() >= durationMs)
            run.freq.stop();
    });
    QObject::connect(&run.freq, &FreqScan::progress, [&](int channel) {
        // Progress that arrives after the stop is ignored, so it neither notes a reading nor
        // redraws the line.
        if (!run.freq.running())
            return;
        rows.noteReading(channel);
        // The sweep under way is one more than those counted. The remaining time is held at 0
        // while the last sweep overruns.
        run.progress.show(
            QStringLiteral("survey sweep %1, channel %2").arg(survey.sweepCount() + 1).arg(channel),
            std::max<qint64>(0, durationMs - elapsed.elapsed()));
    });
    // Started before the sweep, because both handlers above read the timer.
    elapsed.start();
    run.freq.start(options.startChannel, options.endChannel);
    // The wait is also released when a failed write or link stops the sweeping.
    const WaitEnd end = run.link.waitUntil([&] { return !run.freq.running(); });
    run.stopAndRestore();
    // An interrupted or failed run still reports the sweeps it counted; with none there is nothing
    // to summarise.
    if (survey.sweepCount() > 0) {
        run.checkWritten(summary, summary.write(summaryRows(run, survey)));
        const bool csvOnStandardOutput = options.csv == QLatin1String("-");
        const auto said = csvOnStandardOutput
                              ? std::make_unique<OutputFile>(OutputFile::StandardError{})
                              : std::make_unique<OutputFile>(QStringLiteral("-"));
        run.checkWritten(*said, said->write(quietestText(run, survey)));
    }
    // Comes last so that a failed write of the summary or the ranking also decides the exit code.
    return run.exitCode(end);
}
