/*
 * Checks metafile output from two sides. The parameterised test draws the bar chart into an EMF or
 * WMF file, has an outside program turn it into SVG, renders that and compares it with the same
 * chart painted straight to an image. The text test needs no converter: it walks the records of an
 * EMF, collects the text runs and compares their positions with Qt's font metrics. The last test
 * covers a path that cannot be written. The first one needs emf2svg-conv and wmf2svg installed,
 * since a program that does not start counts as a failure.
 */
#include "ChartPictureFixture.h"
#include "metafile/MetafileDevice.h"
#include "platform/TextEncoding.h"

#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// False when the program cannot be started, runs longer than 30 seconds, crashes or exits with a
// code other than 0. The arguments go to it as a list without a shell, so paths need no quoting.
bool convert(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

struct IndependentReader
{
    MetafileFormat format;
    const char *suffix;
    // Builds the command line, because the two programs take their input and output paths in
    // different forms.
    std::function<QStringList(const QString &in, const QString &out)> arguments;
    const char *program;
    // libwmf writes the text of a Shift-JIS font as it stands, without declaring it, and names
    // its colours by the nearest SVG colour name.
    bool libwmf;
};

// A file that cannot be opened gives empty bytes, which svgImage turns into a plain white picture.
// The libwmf text is recoded because XML that declares no encoding is read as UTF-8.
QByteArray svgDocument(const QString &path, bool libwmf)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return libwmf ? TextEncoding::fromCp932(bytes).toUtf8() : bytes;
}

class MetafileReaders : public testing::TestWithParam<IndependentReader>
{
};

TEST_P(MetafileReaders, ReadBackLooksLikeTheChartOnScreen)
{
    const IndependentReader reader = GetParam();
    ChartModel model;
    setUpBarChart(model);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("chart.") + reader.suffix);
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));

    ASSERT_TRUE(writeMetafile(picture, reader.format, ChartSize, [&](QPainter &painter) {
        renderChart(painter, QRect(QPoint(0, 0), ChartSize), model);
    }));
    ASSERT_TRUE(convert(QString::fromLatin1(reader.program), reader.arguments(picture, svg)));

    const QImage expected = referenceImage(model);
    const QImage actual = svgImage(svgDocument(svg, reader.libwmf));
    // The order of the arguments matters: each pixel of the expected image is looked for around
    // the same place in the actual one. At 640 by 360 there are 230400 pixels, so 0.95 lets 11520
    // of them miss.
    if (reader.libwmf)
        EXPECT_GE(similarity(twoTone(expected), twoTone(actual)), 0.95);
    else
        EXPECT_GE(similarity(expected, actual), 0.95);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MetafileReaders,
    testing::Values(IndependentReader{MetafileFormat::Emf, "emf",
                                      [](const QString &in, const QString &out) {
                                          return QStringList{"-i", in, "-o", out};
                                      },
                                      "emf2svg-conv", false},
                    IndependentReader{MetafileFormat::Wmf, "wmf",
                                      [](const QString &in, const QString &out) {
                                          // wmf2svg takes its input last, without an option
                                          // letter.
                                          return QStringList{"-o", out, in};
                                      },
                                      "wmf2svg", true}),
    [](const auto &info) { return std::string(info.param.suffix); });

// One EMR_EXTTEXTOUTW record: the run's baseline start, its characters and their spacings.
struct EmfTextRun
{
    QPoint origin;
    QString text;
    QList<int> spacings;

    // Where character i starts along the baseline, as a reader places it.
    int xOf(qsizetype i) const
    {
        // The index may equal the number of characters, which gives the end of the run. With
        // origin 10 and spacings 7, 5 and 6, character 2 starts at 10 + 7 + 5 = 22 and the run
        // ends at 28.
        int x = origin.x();
        for (qsizetype k = 0; k < i; ++k)
            x += spacings[k];
        return x;
    }
};

// Every EMF record opens with its type and its size in bytes, four bytes each, and the size
// includes those eight. The loop hops from record to record by that size and takes apart only the
// text records.
QList<EmfTextRun> emfTextRuns(const QByteArray &emf)
{
    constexpr quint32 ExtTextOutW = 84;
    // Copied byte by byte, since an offset into the array need not be aligned for a 32-bit read.
    auto u32 = [&emf](qsizetype at) {
        quint32 value = 0;
        std::memcpy(&value, emf.constData() + at, sizeof value);
        return value;
    };
    QList<EmfTextRun> runs;
    for (qsizetype at = 0; at + 8 <= emf.size();) {
        const quint32 size = u32(at + 4);
        // A size below 8 could not cover the record's own header, and 0 would keep the loop on one
        // spot for ever. A record that runs past the end stops the walk too, and the runs found so
        // far are returned.
        if (size < 8 || at + size > emf.size())
            break;
        if (u32(at) == ExtTextOutW) {
            EmfTextRun run;
            run.origin = QPoint(qint32(u32(at + 36)), qint32(u32(at + 40)));
            const quint32 chars = u32(at + 44);
            // The offsets at 48 and 72 count from the start of the record, not of the file, hence
            // the added position.
            const auto *text =
                reinterpret_cast<const char16_t *>(emf.constData() + at + u32(at + 48));
            run.text = QString::fromUtf16(text, chars);
            for (quint32 i = 0; i < chars; ++i)
                run.spacings << qint32(u32(at + u32(at + 72) + 4 * i));
            runs << run;
        }
        at += size;
    }
    return runs;
}

// The runs of one title line, left to right.
QList<EmfTextRun> runsOnBaseline(const QList<EmfTextRun> &runs, int baseline)
{
    QList<EmfTextRun> line;
    for (const EmfTextRun &run : runs)
        if (run.origin.y() == baseline)
            line << run;
    // Records come in drawing order, while the callers take the first and last run as the left and
    // right ends of the line.
    std::sort(line.begin(), line.end(),
              [](const auto &a, const auto &b) { return a.origin.x() < b.origin.x(); });
    return line;
}

TEST(Metafile, TextRunsAddUpToTheScreensLayout)
{
    ChartModel model;
    setUpBarChart(model);
    const QString title = QStringLiteral("< Air monitor >   Model name: ZQ7-TPQ    434MHz    File "
                                         "name: site-a    Date: 2026/12/16 10:00");
    const QString memoLabel = QStringLiteral("User Memo:");
    model.setTitleLines({title, memoLabel + QStringLiteral(" 屋上アンテナ 北側"),
                         QStringLiteral("     Freq.: 433.625 MHz   /   Level: -82")});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.emf"));
    ASSERT_TRUE(writeMetafile(path, MetafileFormat::Emf, ChartSize, [&](QPainter &painter) {
        renderChart(painter, QRect(QPoint(0, 0), ChartSize), model);
    }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<EmfTextRun> runs = emfTextRuns(file.readAll());

    const QFontMetricsF metrics(model.font());
    // Title lines are found by exact baseline, so this must follow the layout in renderChart: the
    // first lies 8 pixels plus the ascent down, the next one font height lower. With an ascent of
    // 11 the first would be at 19.
    const int firstBaseline = 8 + QFontMetrics(model.font()).ascent();
    const QList<EmfTextRun> titleRuns = runsOnBaseline(runs, firstBaseline);
    ASSERT_FALSE(titleRuns.isEmpty());
    const EmfTextRun &last = titleRuns.last();
    // The title may be split into several runs, so its width is taken from the start of the first
    // to the end of the last. Spacings are whole pixels and the metrics are fractional, hence the
    // tolerance.
    const int emfWidth = last.xOf(last.text.size()) - titleRuns.first().origin.x();
    EXPECT_NEAR(emfWidth, metrics.horizontalAdvance(title), 2);

    // The space after "User Memo:" stays where the screen has it, whether the memo is a run of
    // its own or not.
    QList<EmfTextRun> memoRuns =
        runsOnBaseline(runs, firstBaseline + QFontMetrics(model.font()).height());
    ASSERT_FALSE(memoRuns.isEmpty());
    ASSERT_TRUE(memoRuns.first().text.startsWith(memoLabel));
    // Valid because the whole label was just found at the start of this run; the position is where
    // the space after the colon begins.
    const int colonEnd = memoRuns.first().xOf(memoLabel.size());
    int memoStart = 0;
    for (const EmfTextRun &run : memoRuns) {
        // The memo's first character marks where the text goes on after the space, in whichever
        // run it falls. If no run holds it, memoStart stays 0.
        const qsizetype at = run.text.indexOf(QStringLiteral("屋"));
        if (at >= 0)
            memoStart = run.xOf(at);
    }
    // The width of the space is the difference between two measured texts, so it is taken in its
    // place after the colon.
    const double screenGap = metrics.horizontalAdvance(memoLabel + QLatin1Char(' ')) -
                             metrics.horizontalAdvance(memoLabel);
    EXPECT_NEAR(memoStart - colonEnd, screenGap, 1);
}

TEST(Metafile, UnwritablePathFails)
{
    ChartModel model;
    setUpBarChart(model);
    // The folder does not exist, so the file cannot be created, and the caller must learn that
    // from the return value.
    EXPECT_FALSE(writeMetafile(
        QStringLiteral("/nonexistent/folder/chart.emf"), MetafileFormat::Emf, ChartSize,
        [&](QPainter &painter) { renderChart(painter, QRect(QPoint(0, 0), ChartSize), model); }));
}

} // namespace
