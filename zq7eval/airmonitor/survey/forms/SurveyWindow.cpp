/*
 * Builds the survey window and keeps its charts, tables and labels in step with one survey object,
 * which the recorder is given at construction. A taken sweep scrolls one line into the waterfall,
 * while a restart or a clear repaints it, sets the channel axes and lays out the channel table's
 * rows. Both paths then end in showStatistics, which ranks the channels and refills bars and
 * tables, and showFacts, which rewrites the labels and the waterfall's titles. A timer refreshes
 * the duration label between sweeps. The exports share one save routine and differ in the writer
 * they pass to it.
 */
#include "SurveyWindow.h"

#include "SurveyCharts.h"
#include "airmonitor/survey/forms/WaterfallScale.h"

#include "airmonitor/FreqScan.h"
#include "airmonitor/forms/ChartView.h"
#include "airmonitor/survey/QuietChannels.h"
#include "airmonitor/survey/SurveyRecorder.h"
#include "module/CHPlan.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Small enough for a 1366 x 768 screen with room to spare, large enough to read every axis.
constexpr int ChartMinimumWidth = 520;
constexpr int SideMinimumWidth = 380;
// The size wished for; openingSize cuts it to the screen.
const QSize OpeningSize(1240, 720);
constexpr int WindowFrameRoom = 40;
constexpr int DurationRefreshMs = 1000;

// The charts share the height in proportion to their stretch and shrink down to their minimum.
ChartView *addChart(QBoxLayout *layout, const char *name, int minimumHeight, int stretch)
{
    // The row layout already hangs in the layout of m_graphs when this runs, so addWidget also
    // gives the chart its parent and owner.
    auto *chart = new ChartView;
    chart->setObjectName(QString::fromLatin1(name));
    chart->setMinimumSize(ChartMinimumWidth, minimumHeight);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(chart, stretch);
    return chart;
}

// The table starts without rows; the caller sets the row count before any cell is filled.
QTableWidget *table(const char *name, const QStringList &headers)
{
    auto *widget = new QTableWidget(0, int(headers.size()));
    widget->setObjectName(QString::fromLatin1(name));
    widget->setHorizontalHeaderLabels(headers);
    widget->verticalHeader()->setVisible(false);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The columns share the table's width, so that it scrolls only up and down.
    widget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Six columns of 30 pixels need 180, less than half of SideMinimumWidth, so the stretched
    // columns fit although the horizontal scroll bar is off.
    widget->horizontalHeader()->setMinimumSectionSize(30);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return widget;
}

// Creates the item on the first write to a cell and afterwards changes only its text. The table
// owns the item from setItem on. Callers keep the row within the table's row count.
void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    // A sweep often leaves many texts as they were, and those cells are not touched.
    if (item->text() != text)
        item->setText(text);
}

// Returns the empty value label, which showFacts or showDuration fills later; the form's group box
// owns it.
QLabel *addFact(QFormLayout *form, const char *name, const QString &caption)
{
    auto *value = new QLabel;
    value->setObjectName(QString::fromLatin1(name));
    form->addRow(caption, value);
    return value;
}

QPushButton *addButton(QGridLayout *grid, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // The count is read before the button is added, so it is the new button's index: 0 and 1 go to
    // the first line, 2 and 3 to the second.
    const int index = grid->count();
    grid->addWidget(button, index / 2, index % 2);
    return button;
}

// Takes a share of 1, not a percentage: 0.125 gives "12.5". The unit stands in the column header.
QString percentText(double share)
{
    return QString::number(share * 100, 'f', 1);
}

// Thrown inside Ui::guarded in save, for a file that cannot be opened as well as for a failed
// write or commit.
[[noreturn]] void cannotWrite(const QString &path)
{
    throw std::runtime_error(QStringLiteral("Cannot create file \"%1\".").arg(path).toStdString());
}

} // namespace

// The scan and the plan are kept as references and must outlive the window. m_survey is declared
// before m_recorder, so it is already built when it is passed to the recorder; the order of the
// members in the class matters here.
SurveyWindow::SurveyWindow(const FreqScan &scan, const MeasurementData &data, const CHPlan &plan,
                           QWidget *parent)
    : QWidget(parent, Qt::Window), m_scan(scan), m_plan(plan),
      m_recorder(new SurveyRecorder(m_survey, scan, data, plan, this))
{
    setObjectName(QStringLiteral("SurveyForm"));
    setWindowTitle(tr("ﾁｬﾝﾈﾙ調査"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(buildGraphs(), 1);
    layout->addWidget(buildSide());
    // Sized only after both halves are in the layout, because openingSize reads the minimum size
    // hint that they make up.
    resize(openingSize());
    // A window beside the main one: closing the main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(m_recorder, &SurveyRecorder::sweepTaken, this, &SurveyWindow::sweepTaken);
    connect(m_recorder, &SurveyRecorder::surveyRestarted, this, &SurveyWindow::surveyRestarted);
    // While the sweep runs the elapsed time counts on between sweeps.
    m_durationTimer.setInterval(DurationRefreshMs);
    connect(&m_durationTimer, &QTimer::timeout, this, &SurveyWindow::showDuration);
    connect(&scan, &FreqScan::startSwitched, this, &SurveyWindow::recordingSwitched);
    // Needs the labels from buildSide and the chart from buildGraphs. The channel table stays
    // without rows until surveyRestarted runs.
    showFacts();
}

// Not larger than the screen it opens on, leaving room for the window's frame.
QSize SurveyWindow::openingSize() const
{
    const QScreen *shown = screen();
    if (!shown)
        return OpeningSize;
    // With 1366 x 728 available, the room is 1326 x 688 and the window opens at 1240 x 688. The
    // minimum size hint is applied last and wins, so on a very small screen the window may exceed
    // the room rather than squeeze its contents.
    const QSize room = shown->availableSize() - QSize(WindowFrameRoom, WindowFrameRoom);
    return OpeningSize.boundedTo(room).expandedTo(minimumSizeHint());
}

// The order of construction matters: the scale needs the waterfall chart, and the bar charts need
// the scale's width.
QWidget *SurveyWindow::buildGraphs()
{
    m_graphs = new QWidget;
    m_graphs->setObjectName(QStringLiteral("SurveyGraphs"));
    auto *column = new QVBoxLayout(m_graphs);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *waterfallRow = new QHBoxLayout;
    waterfallRow->setSpacing(0);
    // The stretches 4, 2 and 3 share the height: 900 pixels become 400, 200 and 300. A chart whose
    // share falls below its minimum height keeps the minimum, and the others divide the rest.
    column->addLayout(waterfallRow, 4);
    m_waterfallChart = addChart(waterfallRow, "WaterfallChart", 250, 1);
    m_waterfallScale = new WaterfallScale(*m_waterfallChart);
    waterfallRow->addWidget(m_waterfallScale);
    // The bar charts leave the scale's width free on their right, so that their channel axes
    // run about as wide as the waterfall's.
    auto barChart = [&](const char *name, int minimumHeight, int stretch) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        column->addLayout(row, stretch);
        ChartView *chart = addChart(row, name, minimumHeight, 1);
        row->addSpacing(m_waterfallScale->width());
        return chart;
    };
    m_occupancyChart = barChart("OccupancyChart", 175, 2);
    m_levelChart = barChart("LevelChart", 165, 3);
    // The image still has its default 360 rows here; the first resize that gives the plot another
    // height brings image and time axis to that height.
    SurveyCharts::configureWaterfall(m_waterfallChart->model(), m_waterfall.rows());
    SurveyCharts::configureOccupancy(m_occupancyChart->model());
    SurveyCharts::configureLevels(m_levelChart->model());
    m_waterfallChart->model().setTitleLines(SurveyCharts::waterfallTitles(m_survey));
    // The overlays are set here and nowhere else in the window. Later sweeps change m_waterfall,
    // m_survey and m_quietest in place and set no new overlay.
    m_waterfallChart->setOverlay(
        SurveyCharts::waterfallOverlay(m_waterfall.image(), m_survey.setup()));
    m_occupancyChart->setOverlay(SurveyCharts::quietOverlay(m_quietest));
    m_waterfallChart->installEventFilter(this);
    return m_graphs;
}

bool SurveyWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the chart's own resize handler, but the widget already has its new
    // size. The event is passed on, so the chart still handles it.
    if (watched == m_waterfallChart && event->type() == QEvent::Resize)
        fitWaterfall();
    return QWidget::eventFilter(watched, event);
}

// One line of the image per pixel line of the plot, so that no sweep is scaled away and the
// time axis counts sweeps.
void SurveyWindow::fitWaterfall()
{
    // A plot squeezed to nothing still gets an image of one line.
    const int rows = std::max(1, m_waterfallChart->mapping().plotRect().height());
    // A resize that changes only the width ends here and keeps the image.
    if (rows == m_waterfall.rows())
        return;
    // The new image is one column wide and empty; redraw gives it the survey's width and brings
    // back as many sweeps as fit. The time axis follows, so that both count the same rows.
    m_waterfall = WaterfallImage(rows);
    m_waterfall.redraw(m_survey.history());
    SurveyCharts::setWaterfallRows(m_waterfallChart->model(), rows);
}

QWidget *SurveyWindow::buildSide()
{
    auto *side = new QWidget;
    side->setMinimumWidth(SideMinimumWidth);
    side->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto *facts = new QGroupBox(tr(" 調査情報 "));
    auto *form = new QFormLayout(facts);
    m_startText = addFact(form, "StartText", tr("開始時刻"));
    m_durationText = addFact(form, "DurationText", tr("経過時間"));
    m_durationText->setToolTip(
        tr("調査の開始から、記録中は現在まで、停止中は最後のｽｲｰﾌﾟまでの時間"));
    m_sweepsText = addFact(form, "SweepsText", tr("ｽｲｰﾌﾟ数"));
    m_modelText = addFact(form, "ModelText", tr("ﾓﾃﾞﾙ"));
    m_sourceText = addFact(form, "SourceText", tr("ﾃｽﾄ局"));
    m_thresholdText = addFact(form, "ThresholdText", tr("閾値"));
    column->addWidget(facts);

    auto *quiet = new QGroupBox(tr(" 静かなﾁｬﾝﾈﾙ "));
    auto *quietLayout = new QVBoxLayout(quiet);
    m_quietTable = table("QuietTable", {tr("順位"), QStringLiteral("CH"), tr("周波数\n[MHz]"),
                                        tr("占有率\n[%]"), tr("90%値\n[dBm]")});
    // The row count is set once, and fillQuietTable relies on it when it writes every rank.
    m_quietTable->setRowCount(QuietCount);
    // Header, all ranks and 4 pixels more: with a header of 40 and rows of 30 pixels this is 40 +
    // 150 + 4 = 194. The height is fixed, so the spare height of the side goes to the channel
    // table.
    m_quietTable->setFixedHeight(m_quietTable->horizontalHeader()->sizeHint().height() +
                                 QuietCount * m_quietTable->verticalHeader()->defaultSectionSize() +
                                 4);
    quietLayout->addWidget(m_quietTable);
    column->addWidget(quiet);

    m_channelTable =
        table("ChannelTable", {QStringLiteral("CH"), tr("周波数\n[MHz]"), tr("占有率\n[%]"),
                               tr("平均\n[dBm]"), tr("最大\n[dBm]"), tr("90%値\n[dBm]")});
    m_channelTable->setMinimumHeight(120);
    column->addWidget(m_channelTable, 1);

    auto *buttons = new QGridLayout;
    connect(addButton(buttons, "ClearButton", tr("ｸﾘｱ")), &QPushButton::clicked, this,
            &SurveyWindow::ClearButtonClick);
    connect(addButton(buttons, "SweepCsvButton", tr("ｽｲｰﾌﾟCSV保存")), &QPushButton::clicked, this,
            &SurveyWindow::SweepCsvButtonClick);
    connect(addButton(buttons, "SummaryCsvButton", tr("集計CSV保存")), &QPushButton::clicked, this,
            &SurveyWindow::SummaryCsvButtonClick);
    connect(addButton(buttons, "PngButton", tr("PNG保存")), &QPushButton::clicked, this,
            &SurveyWindow::PngButtonClick);
    column->addLayout(buttons);
    return side;
}

// The threshold is set first, because the summaries read by showStatistics count occupancy against
// it. Sweeps already taken are judged anew. The waterfall's pixels stay as they are, since their
// colours depend on the level alone.
void SurveyWindow::setThreshold(double threshold)
{
    m_survey.setThreshold(threshold);
    showStatistics();
    showFacts();
}

void SurveyWindow::sweepTaken()
{
    // Reads only the newest history row, so this must run once for each sweep, after the sweep has
    // entered the history.
    m_waterfall.scrollIn(m_survey.history());
    // The image belongs to the window and not to the chart's model, so the repaint is asked for
    // here.
    m_waterfallChart->update();
    showStatistics();
    showFacts();
}

// Runs when the recorder reports a restart and after a clear. The band may have changed, so
// everything that depends on the channels is laid out again before the statistics are shown.
void SurveyWindow::surveyRestarted()
{
    m_waterfall.redraw(m_survey.history());
    for (ChartView *chart : {m_waterfallChart, m_occupancyChart, m_levelChart})
        SurveyCharts::setChannels(chart->model(), m_survey.setup());
    // A negative channel count is taken as 0, which empties the table.
    m_channelTable->setRowCount(std::max(0, m_survey.setup().channelCount()));
    for (int row = 0; row < m_channelTable->rowCount(); ++row) {
        // Row 0 is the band's first channel: with first channel 7, row 3 is channel 10. Number and
        // frequency are written only here; the measured columns are left to fillChannelTable.
        const int channel = m_survey.setup().firstChannel + row;
        setCell(m_channelTable, row, 0, QString::number(channel));
        setCell(m_channelTable, row, 1, frequencyText(channel));
    }
    showStatistics();
    showFacts();
}

void SurveyWindow::showStatistics()
{
    const QList<ChannelSummary> summaries = m_survey.summaries();
    const QList<ChannelSummary> ranked = rankQuietest(summaries);
    // Refilled before the charts are updated, as the bars and the marks under the axis both go by
    // this list. With fewer ranked channels than QuietCount the list is simply shorter.
    m_quietest.clear();
    for (qsizetype i = 0; i < ranked.size() && i < QuietCount; ++i)
        m_quietest.append(ranked[i].channel);
    SurveyCharts::showSummaries(m_occupancyChart->model(), m_levelChart->model(), summaries,
                                m_quietest);
    m_occupancyChart->update();
    fillChannelTable(summaries);
    fillQuietTable(ranked);
}

void SurveyWindow::fillChannelTable(const QList<ChannelSummary> &summaries)
{
    // Row and summary are matched by index alone, so the summaries must come in the channel order
    // in which surveyRestarted laid out the rows. The shorter of the two ends the loop.
    for (int row = 0; row < m_channelTable->rowCount() && row < summaries.size(); ++row) {
        const ChannelSummary &channel = summaries[row];
        // A channel without a sweep gets blank cells, not zeros that would read as measured
        // values; this also wipes what the cells held before.
        const bool measured = channel.sweeps > 0;
        setCell(m_channelTable, row, 2, measured ? percentText(channel.occupancy) : QString());
        setCell(m_channelTable, row, 3, measured ? QString::number(channel.mean, 'f', 1) : "");
        setCell(m_channelTable, row, 4, measured ? QString::number(channel.maximum) : QString());
        setCell(m_channelTable, row, 5, measured ? QString::number(channel.p90) : QString());
    }
}

void SurveyWindow::fillQuietTable(const QList<ChannelSummary> &ranked)
{
    // Every row is written each time, so a rank that is no longer taken turns blank instead of
    // keeping its old channel.
    for (int row = 0; row < QuietCount; ++row) {
        const bool ranks = row < ranked.size();
        // The default summary only keeps the code below simple; none of its values is shown, as
        // ranks is false then.
        const ChannelSummary channel = ranks ? ranked[row] : ChannelSummary();
        setCell(m_quietTable, row, 0, ranks ? QString::number(row + 1) : QString());
        setCell(m_quietTable, row, 1, ranks ? QString::number(channel.channel) : QString());
        setCell(m_quietTable, row, 2, ranks ? frequencyText(channel.channel) : QString());
        setCell(m_quietTable, row, 3, ranks ? percentText(channel.occupancy) : QString());
        setCell(m_quietTable, row, 4, ranks ? QString::number(channel.p90) : QString());
    }
}

void SurveyWindow::showFacts()
{
    // Without a sweep there is no start to show, and the field stays blank.
    const bool started = m_survey.sweepCount() > 0;
    m_startText->setText(started ? surveyTimeText(m_survey.startMs()).left(19) : QString());
    showDuration();
    m_sweepsText->setText(QString::number(m_survey.sweepCount()));
    m_modelText->setText(m_survey.setup().model);
    m_sourceText->setText(SurveyRecorder::shownSource(m_survey.source()));
    m_thresholdText->setText(QString::number(m_survey.threshold()) + QStringLiteral(" dBm"));
    m_waterfallChart->model().setTitleLines(SurveyCharts::waterfallTitles(m_survey));
}

void SurveyWindow::recordingSwitched(bool on)
{
    if (on)
        m_durationTimer.start();
    else
        m_durationTimer.stop();
    // Shows the change at once instead of at the next tick. The text goes by m_scan.running(), not
    // by the argument.
    showDuration();
}

// From the start to now while the sweep runs, otherwise to the last sweep taken.
void SurveyWindow::showDuration()
{
    // Leaves before the timer is stopped below, so a timer started ahead of the first sweep runs
    // on.
    if (m_survey.sweepCount() == 0) {
        m_durationText->setText(SurveyCharts::durationText(0));
        return;
    }
    const bool recording = m_scan.running();
    if (!recording)
        m_durationTimer.stop(); // the Start button's own switch-off is not reported
    // Never ends before the last sweep, even if the clock reads earlier: start 1000, last sweep
    // 61000 and now 60500 give 60000 ms.
    const qint64 end =
        recording ? std::max(m_recorder->now(), m_survey.lastMs()) : m_survey.lastMs();
    m_durationText->setText(
        SurveyCharts::durationText(end - m_survey.startMs()) +
        (recording ? tr("  (開始から現在まで、記録中)") : tr("  (開始から最後のｽｲｰﾌﾟまで)")));
}

// Both tables and both CSV exports take their frequencies from here, so they agree.
QString SurveyWindow::frequencyText(int channel) const
{
    return m_plan.ChannelFreqText(channel);
}

void SurveyWindow::ClearButtonClick()
{
    // Hours of sweeps cannot be taken again: ask before they are dropped.
    if (m_survey.sweepCount() > 0 &&
        !Ui::question(tr("調査のﾃﾞｰﾀ(ｽｲｰﾌﾟ%1回分)を全て消去します。よろしいですか？")
                          .arg(m_survey.sweepCount())))
        return;
    // The survey must be empty before the window is rebuilt from it. An empty survey is cleared
    // without a question.
    m_survey.clear();
    surveyRestarted();
}

QImage SurveyWindow::graphsImage() const
{
    // As large as the graphs area on screen; white fills the strips beside the bar charts that no
    // chart paints.
    QImage image(m_graphs->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const ChartView *chart : {m_waterfallChart, m_occupancyChart, m_levelChart}) {
        painter.save();
        // The charts are direct children of m_graphs, so their geometry is their place in the
        // picture.
        painter.translate(chart->geometry().topLeft());
        chart->render(painter, chart->rect());
        painter.restore();
    }
    // An image takes one active painter at a time, and the scale's render opens its own.
    // DrawChildren without the window background keeps the white behind the scale.
    painter.end();
    m_waterfallScale->render(&image, m_waterfallScale->geometry().topLeft(), QRegion(),
                             QWidget::DrawChildren);
    return image;
}

// The writer gets the open file and returns false on failure. The callers' writers capture locals
// by reference, so they must run before this returns.
void SurveyWindow::save(const QString &title, const QString &nameEnd, const QString &filter,
                        const std::function<bool(QIODevice &)> &write)
{
    const QString proposed =
        QStringLiteral("ChannelSurvey_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmm")) + nameEnd;
    const QString path =
        Dialogs::askSaveFile({title, QCoreApplication::applicationDirPath(), proposed, filter});
    // An empty path means that nothing was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    Ui::guarded([&] {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            cannotWrite(path);
        // A failed write skips the commit, and the exception then destroys the QSaveFile, which
        // discards what was written so far.
        if (!write(file) || !file.commit())
            cannotWrite(path);
    });
}

void SurveyWindow::SweepCsvButtonClick()
{
    // Lives in this function while save runs, because the writer refers to it. QIODevice::write
    // returns -1 on an error, hence the test for 0 or more.
    const FrequencyText frequency = [this](int channel) { return frequencyText(channel); };
    save(tr("Survey sweeps save as CSV"), QStringLiteral(".csv"),
         tr("Channel survey CSV files (*.csv)"),
         [&](QIODevice &file) { return file.write(sweepsCsv(m_survey, frequency)) >= 0; });
}

void SurveyWindow::SummaryCsvButtonClick()
{
    const FrequencyText frequency = [this](int channel) { return frequencyText(channel); };
    // The longer name ending keeps this proposal apart from the sweep file's when both are saved
    // in the same minute.
    save(tr("Survey summary save as CSV"), QStringLiteral("_summary.csv"),
         tr("Channel survey CSV files (*.csv)"),
         [&](QIODevice &file) { return file.write(summaryCsv(m_survey, frequency)) >= 0; });
}

void SurveyWindow::PngButtonClick()
{
    // The picture is drawn only once a path is chosen and the file is open. The format is named
    // because a device has no file ending to tell it from.
    save(tr("Survey graphs save as PNG"), QStringLiteral(".png"),
         tr("Channel survey PNG files (*.png)"),
         [&](QIODevice &file) { return graphsImage().save(&file, "PNG"); });
}
