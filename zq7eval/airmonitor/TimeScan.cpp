/*
 * Runs one series of level samples on one channel. A start clears the shown points, queues the
 * setup, the channel and a first level request; the timer or the one-step operation asks for later
 * samples, and sampleStep stores each reply and counts it. The position in the series lives in the
 * shared MeasurementData, while the running flag, mode and sample count are kept here. Ending a
 * series, changing the mode or the count, and a refused channel go through stop.
 */
#include "TimeScan.h"

#include "DecimalText.h"

#include "link/ModuleLink.h"
#include "module/CommandSet.h"

TimeScan::TimeScan(ModuleLink &link, MeasurementData &data, QObject *parent)
    : QObject(parent), m_link(link), m_data(data)
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(FormIntervalMs);
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &TimeScan::tick);
    connect(&link, &ModuleLink::replyGivenUp, this, &TimeScan::OnReplyGivenUp);
    connect(&link, &ModuleLink::lineRefused, this, &TimeScan::OnLineRefused);
}

void TimeScan::start(const QString &channelText)
{
    if (m_running)
        return;
    int channel = 0;
    try {
        // Converted before any state changes, so a bad text leaves the data and the queue
        // untouched.
        channel = decimalValue(channelText);
    } catch (const ConversionError &) {
        // Switches the control back off, since begin was not reached; the caller still gets the
        // exception.
        emit startSwitched(false);
        throw;
    }
    begin(channel);
}

void TimeScan::stop()
{
    if (!m_running)
        return;
    // Clears m_running before the signal below, so a slot that calls stop in answer returns at
    // once.
    halt();
    emit startSwitched(false);
}

void TimeScan::begin(int channel)
{
    m_running = true;
    emit startSwitched(true);
    // In one-step mode the clock stays off: the first sample comes from the request queued below,
    // the later ones from takeOneStep.
    if (m_mode == Mode::OneStep) {
        emit oneStepEnabled(true);
    } else {
        m_timer1.start();
    }
    // Covers N + 1 points, 31 for a count of 30. Samples are stored from index 1, so point 0 stays
    // at the floor.
    for (int i = 0; i <= m_count; ++i) {
        m_data.TimeData[i] = MeasurementData::Floor;
        emit sampleShown(i, MeasurementData::Floor);
    }
    m_data.SampleIndex = 1;
    m_data.ScanChannel = quint8(channel);
    emit progressRange(0, m_count);
    emit consoleEnabled(false);
    // The channel goes out before the level request, which would otherwise sample the channel set
    // earlier.
    m_link.queueInWireOrder(
        {CommandSet::timeModeSetup(), CommandSet::setChannel(channel), CommandSet::levelRequest()});
}

void TimeScan::halt()
{
    m_running = false;
    m_link.markTxEmpty();
    emit progress(0);
    emit consoleEnabled(true);
    emit oneStepEnabled(false);
    m_timer1.stop();
}

void TimeScan::requestSample()
{
    m_link.queueInWireOrder({CommandSet::levelRequest()});
}

// Lines still queued already end with a level request; replacing them could drop the start's
// channel setting when the module answers slower than the clock ticks.
void TimeScan::tick()
{
    // A tick that finds lines still queued is skipped, not made up later, so a slow module
    // stretches the series instead of piling up requests.
    if (m_mode != Mode::OneStep && m_link.TxCount() == 0)
        requestSample();
}

void TimeScan::takeOneStep()
{
    if (m_mode == Mode::OneStep)
        requestSample();
}

void TimeScan::sampleStep(int level)
{
    const int index = m_data.SampleIndex;
    // Keeps the write inside TimeData, whose last index is 5000, the same as MaxSamples.
    if (index < 1 || index >= MeasurementData::Samples)
        return;
    m_data.TimeData[index] = level;
    emit sampleShown(index, level);
    emit progress(index - 1);
    emit sampleNumberShown(index);
    m_data.SampleIndex = index + 1;
    // With a count of 30, the sample at index 30 moves SampleIndex to 31 and ends the series.
    if (m_data.SampleIndex == m_count + 1)
        finishSeries();
}

bool TimeScan::isChannelLine(const QString &line) const
{
    // Compares with the line built anew from ScanChannel, so the failure of another command, or of
    // a setting for another channel, is ignored.
    return m_running && m_link.monitorMode() == MonitorMode::MonitorTime &&
           line == CommandSet::setChannel(m_data.ScanChannel);
}

void TimeScan::OnReplyGivenUp(const QString &line)
{
    if (isChannelLine(line))
        m_link.queueInWireOrder({line, CommandSet::levelRequest()});
}

void TimeScan::OnLineRefused(const QString &line)
{
    if (!isChannelLine(line))
        return;
    m_link.CommandOut(0); // the level request behind it would sample the channel set before
    emit channelRefused(m_data.ScanChannel);
    stop();
}

// The end of N samples: repeat wraps to the left edge, the single series end the measurement.
void TimeScan::finishSeries()
{
    m_data.SampleIndex = 1;
    if (m_mode == Mode::Repeat)
        return;
    if (m_mode == Mode::OneStep)
        emit startEnabled(true);
    stop();
    emit chartRedrawWanted();
}

void TimeScan::setInterval(int ms)
{
    m_timer1.setInterval(ms);
}

void TimeScan::setSampleCount(int count)
{
    // A count of 3 becomes 10 and one of 9000 becomes 5000, which keeps the loops up to and
    // including m_count inside TimeData.
    m_count = qBound(MinSamples, count, MaxSamples);
    emit samplesCleared();
    stop();
    emit chartRedrawWanted();
}

void TimeScan::setMode(Mode mode)
{
    m_mode = mode;
    // Sent here as well as in halt, because stop returns early when nothing is running.
    emit oneStepEnabled(false);
    emit startEnabled(true);
    stop();
    m_data.SampleIndex = 1;
    emit progress(0);
    emit samplesCleared();
}

void TimeScan::redrawSamples()
{
    for (int i = 0; i <= m_count; ++i)
        emit sampleShown(i, m_data.TimeData[i]);
}
