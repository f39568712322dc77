/*
 * Connects the save and load menu items to GraphFile and shows the steps of a load on the widgets.
 * The link's monitor mode picks the kind of graph, which sets the suffix, the dialog filter and
 * the data handled. For a load this object passes itself to GraphFile, whose calls arrive in the
 * step methods below. The titles are built from the info boxes and the model selector, so the
 * steps that fill those have to come before the ones that set titles.
 */
#include "GraphFileHandlers.h"

#include "AirMonitorCharts.h"
#include "AirMonitorPage.h"
#include "GraphInfoPanel.h"
#include "MeasurementHandlers.h"

#include "link/ModuleLink.h"
#include "module/CHPlan.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Ui.h"
#include "widgets/LedBar.h"
#include "widgets/SwitchButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace AirMonitorCharts;

namespace {

constexpr int FreqPageIndex = 0;
constexpr int TimePageIndex = 1;

struct FileType
{
    const char *suffix;
    const char *filter;
};

// QT_TRANSLATE_NOOP only marks the text for translation and leaves the literal unchanged;
// filterText looks it up later, so the context name has to be the same in both places.
FileType fileTypeOf(GraphFile::Kind kind)
{
    if (kind == GraphFile::Kind::Freq)
        return {".AMF", QT_TRANSLATE_NOOP("GraphFileHandlers", "AirMonitor files (*.AMF)")};
    return {".AMT", QT_TRANSLATE_NOOP("GraphFileHandlers", "AirMonitor files (*.AMT)")};
}

QString filterText(const FileType &type)
{
    return QCoreApplication::translate("GraphFileHandlers", type.filter);
}

// The memo's file name, or one of the date and time when it is empty: a bare ".AMF" would be a
// hidden file.
QString proposedBaseName(const QString &memoFileName)
{
    // A name made of spaces counts as empty; any other is returned as typed, outer spaces
    // included.
    if (!memoFileName.trimmed().isEmpty())
        return memoFileName;
    return QStringLiteral("AirMonitor_") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmm"));
}

} // namespace

// The parts are moved into m_parts, so the body has to read m_parts and not the parameter.
GraphFileHandlers::GraphFileHandlers(MeasurementData &data, CHPlan &plan, ModuleLink &link,
                                     AirMonitorPage &page, GraphInfoPanel &info,
                                     MeasurementHandlers &handlers, MainWindowParts parts,
                                     QObject *parent)
    : QObject(parent), m_file(data, plan), m_plan(plan), m_link(link), m_page(page), m_info(info),
      m_handlers(handlers), m_parts(std::move(parts))
{
    const GraphPopupMenu &menu = m_page.menu();
    connect(menu.Savegraphdata2, &QAction::triggered, this,
            &GraphFileHandlers::Savegraphdata2Click);
    connect(menu.Loadgraphdata2, &QAction::triggered, this,
            &GraphFileHandlers::Loadgraphdata2Click);
    // "再読込" goes back to measuring, whose samples are stored from index 0 again.
    connect(m_parts.AbColBitBtn11, &SwitchButton::statusChanged, this,
            [this] { m_file.resetMinTm(); });
}

std::optional<GraphFile::Kind> GraphFileHandlers::shownKind() const
{
    // The kind follows the link's mode and not the tab index, so a change of sub-page has to set
    // the mode too, as freqPageEntered and timePageEntered do.
    switch (m_link.monitorMode()) {
    case MonitorMode::MonitorFreq:
        return GraphFile::Kind::Freq;
    case MonitorMode::MonitorTime:
        return GraphFile::Kind::Time;
    default:
        return std::nullopt;
    }
}

void GraphFileHandlers::Savegraphdata2Click()
{
    // Fixed before the dialog opens, so suffix, filter and saved data agree with each other
    // whatever happens to the mode meanwhile.
    const std::optional<GraphFile::Kind> kind = shownKind();
    if (!kind)
        return;
    const FileType type = fileTypeOf(*kind);
    const QString path = Dialogs::askSaveFile(
        {QString(), m_parts.ExeDir,
         proposedBaseName(m_info.Edit5()->text()) + QLatin1String(type.suffix), filterText(type)});
    if (path.isEmpty())
        return;
    Ui::guarded([&] { m_file.save(path, *kind, shownTexts()); });
}

void GraphFileHandlers::Loadgraphdata2Click()
{
    const std::optional<GraphFile::Kind> kind = shownKind();
    if (!kind)
        return;
    const QString path =
        Dialogs::askOpenFile({QString(), m_parts.ExeDir, QString(), filterText(fileTypeOf(*kind))});
    if (path.isEmpty())
        return;
    Ui::guarded([&] { m_file.load(path, *kind, *this); });
}

// Switched on without its reload: the lit button offers the way back to the chosen model.
void GraphFileHandlers::fileChosen(const QString &baseName)
{
    {
        // Without the blocker, statusChanged would reach the constructor's lambda and reset the
        // file's minTm in the middle of a load.
        const QSignalBlocker blocker(m_parts.AbColBitBtn11);
        m_parts.AbColBitBtn11->setStatus(true);
    }
    m_info.Edit5()->setText(baseName);
}

void GraphFileHandlers::userTextsRead(const QString &memo, const QString &date)
{
    m_info.Edit3()->setText(memo);
    m_info.Edit4()->setText(date);
}

void GraphFileHandlers::modelPositionRead(int position)
{
    // The selector's signals stay on here, unlike the button's in fileChosen, so handlers of an
    // index change run. QComboBox reports no change when the position is already the current one.
    m_parts.ComboBox5->setCurrentIndex(position);
}

// A loaded graph is only looked at: measuring starts again after "再読込".
void GraphFileHandlers::measurementsStopped()
{
    // Switching off comes first, so the buttons are not disabled while a measurement is still on.
    m_handlers.switchBothOff();
    m_page.freqControls().AbColBitBtn15->setEnabled(false);
    m_page.timeControls().AbColBitBtn1->setEnabled(false);
    m_parts.AbColBitBtn11->setEnabled(true);
}

void GraphFileHandlers::freqPageEntered()
{
    // The mode is set before the page is shown, so shownKind already fits the new sub-page. The
    // chart setup comes last and uses the plan's selected position, which has to be right by then.
    m_link.setMonitorMode(MonitorMode::MonitorFreq);
    m_handlers.showSubPageWithoutChangeSteps(FreqPageIndex);
    m_page.SetupFreqChart(m_plan);
}

void GraphFileHandlers::channelRangeRead(int minCh, int maxCh)
{
    m_page.showLoadedChannelRange(minCh, maxCh);
}

void GraphFileHandlers::channelTextsRead(const QString &startCh, const QString &endCh)
{
    m_page.setChannelTexts(startCh, endCh);
    m_page.AbBar1()->setValue(0);
}

QString GraphFileHandlers::loadedTitleLine0() const
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // namespace function.
    return AirMonitorCharts::loadedTitleLine0(m_parts.ComboBox5->currentText(),
                                              m_info.Edit5()->text(), m_info.Edit4()->text());
}

void GraphFileHandlers::freqTitlesDue()
{
    m_page.Chart1()->model().setTitleLines(
        {loadedTitleLine0(), memoLine(m_info.Edit3()->text()), loadedFreqLine2()});
}

void GraphFileHandlers::timePageEntered()
{
    m_link.setMonitorMode(MonitorMode::MonitorTime);
    m_handlers.showSubPageWithoutChangeSteps(TimePageIndex);
    m_page.SetupTimeChart(m_plan);
}

void GraphFileHandlers::sampleRangeRead(int minTm, int maxTm)
{
    m_page.showLoadedSampleRange(minTm, maxTm);
}

void GraphFileHandlers::measuringChannelRead(const QString &channelText)
{
    m_page.setMeasuringChannelText(channelText);
    m_page.AbBar2()->setValue(0);
}

void GraphFileHandlers::timeTitlesDue(int channel)
{
    // No sample is marked at this point, so markerLine gets blanks as its second text beside the
    // channel's frequency.
    m_page.Chart2()->model().setTitleLines(
        {loadedTitleLine0(), memoLine(m_info.Edit3()->text()),
         markerLine(m_plan.ChannelFreqText(channel), QStringLiteral("   "))});
}

void GraphFileHandlers::levelRead(int channel, int level)
{
    m_page.showLevel(channel, level);
}

void GraphFileHandlers::peakRead(int channel, int level)
{
    m_page.showPeak(channel, level);
}

void GraphFileHandlers::sampleRead(int index, int level)
{
    m_page.showSample(index, level);
}

GraphFileTexts GraphFileHandlers::shownTexts() const
{
    // Serves the save and is also a load step, so it reads the widgets afresh at each call instead
    // of keeping a copy.
    const FreqControls &freq = m_page.freqControls();
    const TimeControls &time = m_page.timeControls();
    GraphFileTexts texts;
    // The index is -1 while the model selector has no current item.
    texts.Number = m_parts.ComboBox5->currentIndex();
    texts.Text1 = m_info.Edit3()->text();
    texts.Text2 = m_info.Edit4()->text();
    texts.StartCh = freq.ComboBox2->currentText();
    texts.EndCh = freq.ComboBox3->currentText();
    texts.Channel = time.ComboBox4->currentText();
    // This is the count set in the spin box, not the number of samples measured so far.
    texts.MaxTm = time.AbNumSpin3->value();
    return texts;
}
