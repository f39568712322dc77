/*
 * Runs repeated level sweeps until stopped, in one of two ways chosen by m_source. For this
 * station it sets a channel, asks for its level, and lets each reply lead through storeLevel() and
 * nextChannel() to the next request. For the destination a timer asks for all channels, and one
 * data response brings the whole band. Both store into the shared MeasurementData and report by
 * signals. Listeners may stop the sweep from within a signal, so m_running is checked again before
 * going on.
 */
#include "FreqScan.h"

#include "DecimalText.h"
#include "ModuleSettingsLines.h"
#include "TimeScan.h"

#include "link/ModuleLink.h"
#include "module/CHPlan.h"
#include "module/CommandSet.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace {

// Two hexadecimal digits of a data response; nothing for a pair that is not hexadecimal.
std::optional<int> hexPair(const QByteArray &payload, qsizetype at)
{
    // Both characters are checked because toInt() alone would accept a sign or blank, as in "+5".
    // The cast keeps the argument of isxdigit() in its valid range.
    if (payload.size() < at + 2 || !std::isxdigit(quint8(payload[at])) ||
        !std::isxdigit(quint8(payload[at + 1])))
        return std::nullopt;
    return payload.mid(at, 2).toInt(nullptr, 16);
}

} // namespace

FreqScan::FreqScan(ModuleLink &link, MeasurementData &data, const CHPlan &plan, TimeScan &timeScan,
                   QObject *parent)
    : QObject(parent), m_link(link), m_data(data), m_plan(plan), m_timeScan(timeScan)
{
    m_vrTimer2.setObjectName(QStringLiteral("VrTimer2"));
    m_vrTimer2.setInterval(RequestIntervalMs);
    m_timer9.setObjectName(QStringLiteral("Timer9"));
    m_timer9.setInterval(AnimationIntervalMs);
    connect(&m_vrTimer2, &QTimer::timeout, this, &FreqScan::requestAllChannels);
    connect(&m_timer9, &QTimer::timeout, this, &FreqScan::stepAnimation);
    // The link's signals stay connected between sweeps, so each handler checks for itself whether
    // a sweep is running and in which mode.
    connect(&link, &ModuleLink::levelReply, this, &FreqScan::OnLevelReply);
    connect(&link, &ModuleLink::scanData, this, &FreqScan::OnScanData);
    connect(&link, &ModuleLink::replyGivenUp, this, &FreqScan::OnReplyGivenUp);
    connect(&link, &ModuleLink::lineRefused, this, &FreqScan::OnLineRefused);
}

void FreqScan::start(const QString &startText, const QString &endText)
{
    if (m_running)
        return;
    int startChannel = 0;
    int endChannel = 0;
    try {
        startChannel = decimalValue(startText);
        endChannel = decimalValue(endText);
    } catch (const ConversionError &) {
        // Tells listeners that the measurement is off before the error goes on to the caller, so a
        // switch already pressed can go back.
        emit startSwitched(false);
        throw;
    }
    start(startChannel, endChannel);
}

void FreqScan::stop()
{
    if (!m_running)
        return;
    halt();
    emit startSwitched(false);
}

void FreqScan::start(int startChannel, int endChannel)
{
    if (m_running)
        return;
    // Set before the signal, so a listener that calls start() again is turned away by the check
    // above.
    m_running = true;
    emit startSwitched(true);
    // Clears the range of the previous sweep, so this has to come before ScanStart and ScanEnd
    // take the new values.
    for (int c = m_data.ScanStart; c <= m_data.ScanEnd; ++c) {
        if (!MeasurementData::isChannel(c))
            continue;
        m_data.LevelData[c] = MeasurementData::Floor;
        showLevel(c);
    }
    m_data.ScanStart = startChannel;
    m_data.ScanEnd = endChannel;
    m_data.ScanChannel = quint8(startChannel);
    m_readingsTaken = 0;
    m_levelSum = 0;
    emit consoleEnabled(false);
    if (m_source == Source::Destination) {
        // Progress counts animation steps here, since the answer comes for all channels at once;
        // the other source counts channel numbers.
        emit progressRange(0, AnimationSteps);
        m_link.setPendingData(PendingData::PendingScan);
        m_vrTimer2.start();
        // The first request goes out now; the timer sends the next one only after a full interval.
        requestAllChannels();
        m_timer9.start();
    } else {
        emit progressRange(startChannel, endChannel);
        requestScanChannel();
    }
}

void FreqScan::halt()
{
    // Cleared before the signals below, so their listeners already see the measurement as ended.
    m_running = false;
    m_link.markTxEmpty();
    m_animation = 0;
    emit progress(0);
    emit consoleEnabled(true);
    m_link.setPendingData(PendingData::PendingNone);
    m_vrTimer2.stop();
    m_timer9.stop();
}

void FreqScan::requestScanChannel()
{
    m_link.queueInWireOrder(
        {CommandSet::setChannel(m_data.ScanChannel), CommandSet::levelRequest()});
}

void FreqScan::requestAllChannels()
{
    m_link.markTxReady();
    m_link.queueInWireOrder({CommandSet::allChannels()});
}

void FreqScan::OnLevelReply(int value)
{
    // The reply carries the level without its sign: 91 means -91 dBm.
    const int level = -value;
    const MonitorMode mode = m_link.monitorMode();
    if (mode == MonitorMode::MonitorOff)
        m_link.showNotice(tr(">Noise level: %1dBm").arg(level) + QStringLiteral("\r\n"));
    if (m_running && mode == MonitorMode::MonitorFreq)
        storeLevel(level);
    if (m_timeScan.running() && mode == MonitorMode::MonitorTime)
        m_timeScan.sampleStep(level);
}

// One channel of a "発信局" sweep; the bars change all together when the sweep is complete.
void FreqScan::storeLevel(int reply)
{
    m_levelSum += reply;
    // Until enough readings are in, only the level is asked again, as the channel is already set.
    if (++m_readingsTaken < m_readingsPerChannel) {
        m_link.queueInWireOrder({CommandSet::levelRequest()});
        return;
    }
    // The mean is rounded to the nearest whole number, halves away from zero: -91 and -92 give
    // -91.5, stored as -92.
    const int level = int(std::lround(double(m_levelSum) / m_readingsTaken));
    const int channel = m_data.ScanChannel;
    if (MeasurementData::isChannel(channel)) {
        m_data.setLevel(channel, level);
        // Peaks only rise here; clearPeaks() lowers them again.
        if (level >= m_data.PeakData[channel])
            m_data.PeakData[channel] = level;
    }
    nextChannel();
}

bool FreqScan::sweepingThisStation() const
{
    // Replies and failures on the link count for the sweep only while all three conditions hold.
    return m_running && m_source == Source::ThisStation &&
           m_link.monitorMode() == MonitorMode::MonitorFreq;
}

bool FreqScan::isScanChannelLine(const QString &line) const
{
    // Other commands use the same link, so a failed line is matched by its text. The match is
    // against the current channel and must be made before nextChannel() moves on.
    return line == CommandSet::setChannel(m_data.ScanChannel) || line == CommandSet::levelRequest();
}

void FreqScan::OnReplyGivenUp(const QString &line)
{
    // Without this step the sweep would wait for a reply that no longer comes.
    if (sweepingThisStation() && isScanChannelLine(line))
        skipChannel();
}

void FreqScan::OnLineRefused(const QString &line)
{
    if (!sweepingThisStation() || !isScanChannelLine(line))
        return;
    markScanChannelNotMeasured();
    // Only a refused channel setting speaks against the channel itself; a refused level request
    // just leaves it unmeasured.
    if (line != CommandSet::levelRequest())
        emit channelRefused(m_data.ScanChannel);
    // A listener may end the measurement on the refusal.
    if (m_running)
        nextChannel();
}

// Moving on replaces the queued lines, so a level request behind a lost channel setting never
// measures the channel set before.
void FreqScan::skipChannel()
{
    markScanChannelNotMeasured();
    nextChannel();
}

// Not an earlier sweep's level, nor a floor reading it never had; its peak stays as it was.
void FreqScan::markScanChannelNotMeasured()
{
    if (MeasurementData::isChannel(m_data.ScanChannel))
        m_data.markNotMeasured(m_data.ScanChannel);
}

void FreqScan::nextChannel()
{
    m_readingsTaken = 0;
    m_levelSum = 0;
    const int channel = m_data.ScanChannel;
    emit progress(channel);
    ++m_data.ScanChannel;
    // The channel has already been advanced: in a sweep from 3 to 9, finishing 9 makes it 10,
    // which ends the sweep and returns it to 3.
    if (m_data.ScanChannel >= m_data.ScanEnd + 1) {
        showRange();
        // Set back before the signal, so listeners find the next sweep's first channel in place.
        m_data.ScanChannel = quint8(m_data.ScanStart);
        emit sweepCompleted(m_data.ScanStart, m_data.ScanEnd);
    }
    // A listener may end the measurement with the sweep it completed; nothing more is asked then.
    if (m_running)
        requestScanChannel();
}

void FreqScan::showRange()
{
    redrawLevels();
    if (m_peaksShown)
        showPeaks(m_data.ScanStart, m_data.ScanEnd);
}

void FreqScan::showPeaks(int first, int last)
{
    for (int c = first; c <= last; ++c) {
        // With peaks switched off the floor is sent instead, which lowers the shown marks but
        // keeps the stored peaks.
        if (MeasurementData::isChannel(c))
            emit peakShown(c, m_peaksShown ? m_data.PeakData[c] : MeasurementData::Floor);
    }
}

// A response shorter than the band, or a pair that is not hexadecimal, leaves those channels as
// they were: only what the destination station measured is stored.
void FreqScan::OnScanData(const QByteArray &payload)
{
    m_animation = 0;
    emit progress(0);
    // In other modes the response is not stored; the range is only drawn again from the data
    // already held.
    const bool stored = m_link.monitorMode() == MonitorMode::MonitorFreq;
    if (stored) {
        const int minCh = m_plan.CurrentModel.MinCh;
        const int maxCh = m_plan.CurrentModel.MaxCh;
        std::array<std::optional<int>, MeasurementData::Channels> levels;
        for (int c = minCh; c <= maxCh && MeasurementData::isChannel(c); ++c) {
            // Each channel has two digits, counted from MinCh: if MinCh is 3, channel 5 is read at
            // offset 4, and "5B" gives -91.
            if (const auto value = hexPair(payload, 2 * qsizetype(c - minCh)))
                levels[c] = -*value;
        }
        for (int c = 0; c < MeasurementData::Channels; ++c) {
            if (levels[c])
                m_data.setLevel(c, *levels[c]);
        }
        for (int c = 0; c < MeasurementData::Channels; ++c) {
            if (levels[c] && *levels[c] >= m_data.PeakData[c])
                m_data.PeakData[c] = *levels[c];
        }
    }
    showRange();
    if (stored)
        emit sweepCompleted(m_plan.CurrentModel.MinCh, m_plan.CurrentModel.MaxCh);
}

void FreqScan::stepAnimation()
{
    ++m_animation;
    // Shown steps run from 0 to AnimationSteps - 1 and start over until a response or halt()
    // resets them.
    if (m_animation >= AnimationSteps)
        m_animation = 0;
    emit progress(m_animation);
}

void FreqScan::changeStartChannel(const QString &startText, const QString &endText)
{
    checkRange(startText, endText, tr("ｽﾀｰﾄﾁｬﾝﾈﾙはｴﾝﾄﾞﾁｬﾝﾈﾙよりも小さい番号を入れて下さい｡"));
}

void FreqScan::changeEndChannel(const QString &startText, const QString &endText)
{
    checkRange(startText, endText, tr("ｴﾝﾄﾞﾁｬﾝﾈﾙはｽﾀｰﾄﾁｬﾝﾈﾙよりも大きい番号を入れて下さい｡"));
}

void FreqScan::checkRange(const QString &startText, const QString &endText, const QString &warning)
{
    // Any change of a selector ends the sweep, even when the text then proves not to be a number
    // and decimalValue() throws. Equal channels give no warning.
    stop();
    if (decimalValue(endText) < decimalValue(startText))
        emit rangeWarning(warning);
}

void FreqScan::selectSource(Source source)
{
    m_source = source;
    // Stopping comes before queuing, so the lines for the new source follow halt()'s
    // markTxEmpty().
    stop();
    if (source == Source::Destination)
        m_link.queueInWireOrder(moduleSettingsLines(m_link.capture()));
    else
        m_link.queueInWireOrder({CommandSet::eiAll()});
}

void FreqScan::redrawLevels()
{
    for (int c = m_data.ScanStart; c <= m_data.ScanEnd; ++c) {
        if (MeasurementData::isChannel(c))
            showLevel(c);
    }
}

void FreqScan::showLevel(int channel)
{
    // The level goes first, so a listener can then mark that same channel as not measured.
    emit levelShown(channel, m_data.LevelData[channel]);
    if (m_data.LevelMissing[channel])
        emit levelNotMeasured(channel);
}

void FreqScan::setPeaksShown(bool shown)
{
    m_peaksShown = shown;
    // Covers the model's whole band, as peaks may exist outside the range of the present sweep.
    showPeaks(m_plan.CurrentModel.MinCh, m_plan.CurrentModel.MaxCh);
}

void FreqScan::clearPeaks()
{
    for (int c = m_plan.CurrentModel.MinCh; c <= m_plan.CurrentModel.MaxCh; ++c) {
        if (!MeasurementData::isChannel(c))
            continue;
        m_data.PeakData[c] = MeasurementData::Floor;
        emit peakShown(c, MeasurementData::Floor);
    }
}

void FreqScan::takeStartChannel(const QString &startText)
{
    // Stops first, so the start of a running sweep never changes under it. If the text is no
    // number, ScanStart keeps its value and ConversionError reaches the caller.
    stop();
    m_data.ScanStart = decimalValue(startText);
}
