/*
 * Writes a survey as CSV behind a shared header block, either with one line per history row or
 * with one line per channel and its quiet rank. The text is built as one QString and converted to
 * CP932 only at the end. Values are those the survey holds at the call; the caller's function
 * supplies the frequency text for each channel.
 */
#include "SurveyCsv.h"

#include "QuietChannels.h"
#include "SurveyRecorder.h"

#include "platform/TextEncoding.h"

#include <QDateTime>
#include <QStringList>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString headerLines(const ChannelSurvey &survey)
{
    const QStringList lines{
        QStringLiteral("Model,") + survey.setup().model,
        QStringLiteral("Band,") + survey.setup().band(),
        QStringLiteral("Threshold[dBm],") + QString::number(survey.threshold()),
        QStringLiteral("Source,") + SurveyRecorder::shownSource(survey.source()),
        QStringLiteral("Start,") + (survey.sweepCount() ? surveyTimeText(survey.startMs()) : ""),
        QStringLiteral("Sweeps,") + QString::number(survey.sweepCount()),
    };
    // The second line end leaves an empty line between the header and the table.
    return lines.join(LineEnd) + LineEnd + LineEnd;
}

QString levelText(const SurveyRow &row, int column)
{
    if (!row.hasLevel(column))
        return {};
    // A single sweep holds whole dBm times ten, so the division is exact: -870 gives -87. A merged
    // row can hold -873 and is written as -87.3.
    if (row.sweeps == 1)
        return QString::number(row.tenths[std::size_t(column)] / 10);
    return QString::number(row.level(column), 'f', 1);
}

QString sweepLine(const SurveyRow &row)
{
    QStringList fields{surveyTimeText(row.firstMs), surveyTimeText(row.lastMs),
                       QString::number(row.sweeps)};
    for (int column = 0; column < int(row.tenths.size()); ++column)
        fields.append(levelText(row, column));
    return fields.join(QLatin1Char(',')) + LineEnd;
}

QString channelTitle(int channel, const FrequencyText &frequency)
{
    return QStringLiteral("CH%1 %2MHz").arg(channel).arg(frequency(channel));
}

} // namespace

QString surveyTimeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

QByteArray sweepsCsv(const ChannelSurvey &survey, const FrequencyText &frequency)
{
    QString text = headerLines(survey);
    QStringList titles{QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("Sweeps")};
    const SurveySetup &setup = survey.setup();
    // ChannelSurvey::begin() gives the history one column per channel of this range, so titles and
    // level fields line up.
    for (int channel = setup.firstChannel; channel <= setup.lastChannel; ++channel)
        titles.append(channelTitle(channel, frequency));
    text += titles.join(QLatin1Char(',')) + LineEnd;
    const SurveyHistory &history = survey.history();
    // Ages count back from the newest row, so the highest age is the oldest.
    for (int age = history.rowCount() - 1; age >= 0; --age)
        text += sweepLine(history.row(age));
    return TextEncoding::toCp932(text);
}

QByteArray summaryCsv(const ChannelSurvey &survey, const FrequencyText &frequency)
{
    QString text = headerLines(survey);
    text += QStringLiteral("CH,Freq[MHz],Occupancy[%],Mean[dBm],Max[dBm],P90[dBm],Sweeps,Rank") +
            LineEnd;
    const QList<ChannelSummary> ranked = rankQuietest(survey.summaries());
    for (const ChannelSummary &channel : survey.summaries()) {
        // An unmeasured channel is not in the ranking and runs this search to the end; its rank is
        // left blank below.
        qsizetype rank = 0;
        while (rank < ranked.size() && ranked[rank].channel != channel.channel)
            ++rank;
        // Without readings the summary still carries 0 and -255; empty fields keep these from
        // passing for levels.
        const bool measured = channel.sweeps > 0;
        const QStringList fields{
            QString::number(channel.channel),
            frequency(channel.channel),
            measured ? QString::number(channel.occupancy * 100, 'f', 1) : QString(),
            measured ? QString::number(channel.mean, 'f', 1) : QString(),
            measured ? QString::number(channel.maximum) : QString(),
            measured ? QString::number(channel.p90) : QString(),
            QString::number(channel.sweeps),
            measured ? QString::number(rank + 1) : QString(),
        };
        text += fields.join(QLatin1Char(',')) + LineEnd;
    }
    return TextEncoding::toCp932(text);
}
