#include "Commands.h"
#include "CsvWriter.h"
#include "ScanOptions.h"
#include "ScanRun.h"

#include "airmonitor/survey/ChannelSurvey.h"
#include "airmonitor/survey/QuietChannels.h"
#include "airmonitor/survey/SurveyCsv.h"
#include "airmonitor/survey/SurveyRecorder.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

constexpr int QuietestShown = 5;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return true;
    QFile file;
    const bool opened =
        path == QLatin1String("-")
            ? file.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)
            : (file.setFileName(path), file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (opened && file.write(bytes) == bytes.size() && file.flush())
        return true;
    std::fprintf(stderr, "zq7scan: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(file.errorString()));
    return false;
}

void printQuietest(const ScanRun &run, const ChannelSurvey &survey)
{
    const QList<ChannelSummary> ranked = rankQuietest(survey.summaries());
    std::printf("quietest channels of %lld sweeps:\n", survey.sweepCount());
    for (qsizetype i = 0; i < ranked.size() && i < QuietestShown; ++i) {
        const ChannelSummary &c = ranked[i];
        std::printf("%lld. channel %d  %s MHz  occupancy %.1f %%  p90 %d dBm  mean %.1f dBm\n",
                    i + 1, c.channel, qPrintable(run.frequency(c.channel)), c.occupancy * 100,
                    c.p90, c.mean);
    }
    std::fflush(stdout);
}

} // namespace

// Sweeps the whole band for the given time with the survey of the window listening, then
// writes its sweep and summary CSV and names the quietest channels.
int runSurvey(ScanRun &run)
{
    const ScanOptions &options = run.options;
    ChannelSurvey survey;
    SurveyRecorder recorder(survey, run.freq, run.data, run.plan);
    if (!run.enterAirMonitor(MonitorMode::MonitorFreq))
        return run.setupFailed();
    QElapsedTimer elapsed;
    QObject::connect(&recorder, &SurveyRecorder::sweepTaken, [&] {
        if (elapsed.elapsed() >= qint64(*options.durationSeconds) * 1000)
            run.freq.stop();
    });
    QObject::connect(&run.freq, &FreqScan::progress, [&](int channel) {
        if (run.freq.running())
            run.progress.show(QStringLiteral("survey sweep %1, channel %2")
                                  .arg(survey.sweepCount() + 1)
                                  .arg(channel));
    });
    elapsed.start();
    run.freq.start(options.startChannel, options.endChannel);
    const WaitEnd end = run.link.waitUntil([&] { return !run.freq.running(); });
    run.stopAndRestore();
    const FrequencyText frequency = [&](int c) { return run.frequency(c); };
    bool written = writeFile(options.csv, sweepsCsv(survey, frequency));
    written = writeFile(options.summary, summaryCsv(survey, frequency)) && written;
    const int code = run.exitCode(end);
    if (survey.sweepCount() > 0)
        printQuietest(run, survey);
    return code == ExitCode::Success && !written ? ExitCode::LinkFailure : code;
}
