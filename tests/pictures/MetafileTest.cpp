#include "ChartPictureFixture.h"
#include "metafile/MetafileDevice.h"
#include "platform/TextEncoding.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    std::function<QStringList(const QString &in, const QString &out)> arguments;
    const char *program;
    // libwmf writes the text of a Shift-JIS font as it stands, without declaring it, and names
    // its colours by the nearest SVG colour name.
    bool libwmf;
};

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
                                          return QStringList{"-o", out, in};
                                      },
                                      "wmf2svg", true}),
    [](const auto &info) { return std::string(info.param.suffix); });

TEST(Metafile, UnwritablePathFails)
{
    ChartModel model;
    setUpBarChart(model);
    EXPECT_FALSE(writeMetafile(
        QStringLiteral("/nonexistent/folder/chart.emf"), MetafileFormat::Emf, ChartSize,
        [&](QPainter &painter) { renderChart(painter, QRect(QPoint(0, 0), ChartSize), model); }));
}

} // namespace
