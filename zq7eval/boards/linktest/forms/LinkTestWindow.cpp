/*
 * Builds the link-test window, hands the user's settings to the test it holds and shows that
 * test's results. Start reads the fields into a settings object, resets the chart and begins the
 * run. While it runs, each `pollChanged` rebuilds the figures and the chart from the full poll
 * list. `finished` sets the closing state text and unlocks the fields, whichever way the run
 * ended. Saving the image, printing and copying are passed on through the `...Wanted` members
 * instead of being done here.
 */
#include "linktest/forms/LinkTestWindow.h"

#include "airmonitor/forms/ChartView.h"
#include "boards/forms/CommunicationIdEntry.h"
#include "linktest/LinkTestCsv.h"
#include "linktest/forms/LinkTestChart.h"
#include "linktest/forms/LinkTestNames.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"
#include "widgets/NumberField.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The digit limit follows from the maximum: 60000 allows five digits, 1000000 seven. No parent is
// given here; the layout the field is added to sees to that.
NumberField *numberField(const char *name, int minimum, int maximum, int value)
{
    auto *field = new NumberField(10, minimum, maximum);
    field->setObjectName(QLatin1String(name));
    field->setMaxDigits(QString::number(maximum).size());
    field->setAlignment(Qt::AlignRight);
    field->setValue(value);
    return field;
}

QPushButton *button(const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Shows a figure with one decimal, or "-" while there is nothing to work it out from.
QString figure(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', 1) : QStringLiteral("-");
}

} // namespace

// `mainId` is only stored here and is called when the window is shown. The ID entry must exist
// before `buildSettings` lays out its parts, and the fields and buttons before `showRunning`
// enables or disables them.
LinkTestWindow::LinkTestWindow(ModuleLink &link, std::function<qint64()> mainId, QWidget *parent)
    : QWidget(parent, Qt::Window), m_test(link), m_mainId(std::move(mainId))
{
    setObjectName(QLatin1String(LinkTestNames::Window));
    setWindowTitle(tr("ZQ-7  ﾘﾝｸﾃｽﾄ"));
    m_idEntry = new CommunicationIdEntry(this);
    m_state = new QLabel;
    m_state->setObjectName(QLatin1String(LinkTestNames::State));
    m_figures = new QLabel;
    m_figures->setObjectName(QLatin1String(LinkTestNames::Figures));
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_chart = new ChartView;
    m_chart->setObjectName(QLatin1String(LinkTestNames::Chart));
    m_chart->setMinimumSize(560, 260);
    // Takes the view by reference, so the view has to be created first.
    m_chartContent = new LinkTestChart(*m_chart, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildSettings());
    layout->addWidget(m_state);
    layout->addWidget(m_figures);
    layout->addWidget(m_chart, 1);
    layout->addWidget(buildButtons());

    // `showFigures` takes no index, so Qt drops the signal's argument and the whole display is
    // refreshed for each change.
    connect(&m_test, &LinkTest::pollChanged, this, &LinkTestWindow::showFigures);
    connect(&m_test, &LinkTest::finished, this, &LinkTestWindow::onFinished);
    showRunning(false);
    m_state->setText(tr("停止中"));
    showFigures();
    resize(720, 560);
}

QWidget *LinkTestWindow::buildSettings()
{
    auto *idGroup = new QGroupBox(tr("　通信ID指定　"));
    idGroup->setToolTip(tr("ZQ-7のシリアルナンバーを入力して下さい｡"));
    auto *idGrid = new QGridLayout(idGroup);
    idGrid->addWidget(m_idEntry->field(), 0, 0);
    idGrid->addWidget(m_idEntry->hexDisplay(), 0, 1);
    idGrid->addWidget(new QLabel(tr("（シリアルナンバー下８桁）")), 1, 0, Qt::AlignHCenter);
    idGrid->addWidget(new QLabel(tr("Hex値")), 1, 1, Qt::AlignHCenter);

    m_interval = numberField(LinkTestNames::Interval, LinkTestSettings::MinIntervalMs,
                             LinkTestSettings::MaxIntervalMs, 1000);
    m_answerWindow = numberField(LinkTestNames::AnswerWindow, LinkTestSettings::MinWindowMs,
                                 LinkTestSettings::MaxWindowMs, 1000);
    // The minimum is 1 because a count of 0 means no limit, which only the check box below may ask
    // for.
    m_count = numberField(LinkTestNames::Count, 1, LinkTestSettings::MaxCount, 100);
    m_untilStopped = new QCheckBox(tr("停止まで"));
    m_untilStopped->setObjectName(QLatin1String(LinkTestNames::UntilStopped));
    // The count is open for editing only when the box is clear and no run is on, the same
    // condition `showRunning` applies.
    connect(m_untilStopped, &QCheckBox::toggled, m_count,
            [this](bool on) { m_count->setEnabled(!on && !m_test.isRunning()); });
    m_measureLevel = new QCheckBox(tr("ﾎﾟｰﾘﾝｸﾞ前にﾉｲｽﾞﾚﾍﾞﾙ測定 (@RA)"));
    m_measureLevel->setObjectName(QLatin1String(LinkTestNames::MeasureLevel));

    auto *runGroup = new QGroupBox(tr("　ﾃｽﾄ条件　"));
    auto *grid = new QGridLayout(runGroup);
    grid->addWidget(new QLabel(tr("ﾎﾟｰﾘﾝｸﾞ間隔 (ms)")), 0, 0);
    grid->addWidget(m_interval, 0, 1);
    grid->addWidget(new QLabel(tr("応答待ち時間 (ms)")), 1, 0);
    grid->addWidget(m_answerWindow, 1, 1);
    grid->addWidget(new QLabel(tr("回数")), 0, 2);
    grid->addWidget(m_count, 0, 3);
    grid->addWidget(m_untilStopped, 1, 2, 1, 2);
    grid->addWidget(m_measureLevel, 2, 0, 1, 4);

    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(idGroup);
    rowLayout->addWidget(runGroup, 1);
    return row;
}

QWidget *LinkTestWindow::buildButtons()
{
    m_start = button(tr("ｽﾀｰﾄ"), LinkTestNames::Start);
    m_stop = button(tr("ｽﾄｯﾌﾟ"), LinkTestNames::Stop);
    QPushButton *csv = button(tr("CSV保存"), LinkTestNames::SaveCsv);
    QPushButton *image = button(tr("画像保存"), LinkTestNames::SaveImage);
    QPushButton *print = button(tr("印刷"), LinkTestNames::Print);
    QPushButton *copy = button(tr("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"), LinkTestNames::Copy);
    QPushButton *close = button(tr("閉じる"), LinkTestNames::Close);
    connect(m_start, &QPushButton::clicked, this, &LinkTestWindow::StartButtonClick);
    connect(m_stop, &QPushButton::clicked, this, &LinkTestWindow::StopButtonClick);
    connect(csv, &QPushButton::clicked, this, &LinkTestWindow::CsvButtonClick);
    connect(image, &QPushButton::clicked, this, &LinkTestWindow::imageSaveWanted);
    connect(print, &QPushButton::clicked, this, &LinkTestWindow::printWanted);
    connect(copy, &QPushButton::clicked, this, &LinkTestWindow::copyWanted);
    // Goes through `closeEvent`, so this button also ends a run.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {m_start, m_stop})
        layout->addWidget(b);
    // The stretch keeps start and stop on the left and pushes the other buttons to the right.
    layout->addStretch(1);
    for (QPushButton *b : {csv, image, print, copy, close})
        layout->addWidget(b);
    return row;
}

LinkTestSettings LinkTestWindow::settingsFromFields() const
{
    LinkTestSettings settings;
    settings.id = m_idEntry->id();
    settings.intervalMs = m_interval->value();
    settings.answerWindowMs = m_answerWindow->value();
    // The number in the count field is left alone, so clearing the box brings it back for the next
    // run.
    settings.count = m_untilStopped->isChecked() ? 0 : m_count->value();
    settings.measureLevel = m_measureLevel->isChecked();
    return settings;
}

void LinkTestWindow::StartButtonClick()
{
    // Keeps a second start from resetting the chart under a run in progress.
    if (m_test.isRunning())
        return;
    const LinkTestSettings settings = settingsFromFields();
    // Must come before `start`, which makes its first poll tick before it returns; the scale has
    // to fit the new answer window by then.
    m_chartContent->reset(settings.answerWindowMs);
    // A run in progress was ruled out above, so false can only mean that the port is closed.
    if (!m_test.start(settings)) {
        Ui::warn(tr("COMﾎﾟｰﾄが開いていません。ﾎﾟｰﾄを開いてからｽﾀｰﾄして下さい。"));
        return;
    }
    m_state->setText(tr("測定中"));
    showRunning(true);
    // `start` has cleared the old polls, so the last run's figures go away now and not only when
    // the first poll is written.
    showFigures();
}

// Changes no control itself: `stop` emits `finished` when a run was on, and `onFinished` does the
// rest.
void LinkTestWindow::StopButtonClick()
{
    m_test.stop();
}

// The test has already settled a waiting poll as lost and takes no more reports when this is
// called, so the figures shown here are the run's final ones.
void LinkTestWindow::onFinished(LinkTest::End end)
{
    switch (end) {
    case LinkTest::End::Completed:
        m_state->setText(tr("完了"));
        break;
    case LinkTest::End::Stopped:
        m_state->setText(tr("停止しました"));
        break;
    case LinkTest::End::PortClosed:
        m_state->setText(tr("COMﾎﾟｰﾄが閉じたので停止しました"));
        break;
    }
    showRunning(false);
    showFigures();
}

void LinkTestWindow::showRunning(bool running)
{
    m_start->setEnabled(!running);
    m_stop->setEnabled(running);
    // The settings were copied at the start, so editing them during a run would have no effect on
    // it; they stay locked until it ends.
    for (QWidget *field : std::initializer_list<QWidget *>{
             m_idEntry->field(), m_interval, m_answerWindow, m_untilStopped, m_measureLevel})
        field->setEnabled(!running);
    m_count->setEnabled(!running && !m_untilStopped->isChecked());
}

void LinkTestWindow::showFigures()
{
    const LinkTestFigures f = m_test.figures();
    // Each `arg` fills the lowest-numbered placeholder left, so the calls must follow the order %1
    // to %11. A translation may move the placeholders about but must keep their numbers.
    m_figures->setText(tr("送信 %1　応答 %2　無応答 %3　遅延応答 %4\n"
                          "成功率 %5 %　(直近%6回 %7 %)\n"
                          "往復時間 (ms)　最小 %8　中央値 %9　95%ﾀｲﾙ %10　最大 %11")
                           .arg(f.sent)
                           .arg(f.answered)
                           .arg(f.lost)
                           .arg(f.late)
                           .arg(figure(f.successPercent))
                           .arg(LinkTestFigures::RecentPolls)
                           .arg(figure(f.recentSuccessPercent), figure(f.rttMinMs),
                                figure(f.rttMedianMs), figure(f.rttP95Ms), figure(f.rttMaxMs)));
    m_chartContent->showPolls(m_test.polls());
}

void LinkTestWindow::CsvButtonClick()
{
    const QString proposed =
        QStringLiteral("LinkTest_") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmm")) +
        QStringLiteral(".csv");
    const QString path =
        Dialogs::askSaveFile({tr("ﾘﾝｸﾃｽﾄのCSV保存"), QCoreApplication::applicationDirPath(),
                              proposed, tr("CSVﾌｧｲﾙ (*.csv)")});
    // An empty path means that no file was chosen, so nothing is written.
    if (path.isEmpty())
        return;
    Ui::guarded([&] {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // save leaves an existing file as it was.
        QSaveFile file(path);
        // Saving during a run is possible and takes the polls so far; one still waiting has 0 for
        // both answered and late.
        const QByteArray text = LinkTestCsv::document(m_test.polls());
        // Opening, writing in full and committing must all succeed; the first that fails skips the
        // rest and ends in the exception.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            throw std::runtime_error(
                QStringLiteral("Cannot create file \"%1\".").arg(path).toStdString());
    });
}

void LinkTestWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored, and must not overwrite an ID the user has typed. During a run the entry keeps
    // showing the ID being polled.
    if (!event->spontaneous() && !m_test.isRunning())
        m_idEntry->load(m_mainId());
}

void LinkTestWindow::closeEvent(QCloseEvent *event)
{
    // Closing a widget normally just hides it, so without this the test would go on polling
    // unseen. It does nothing when no run is on.
    m_test.stop();
    QWidget::closeEvent(event);
}
