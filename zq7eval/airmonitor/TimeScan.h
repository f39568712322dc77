#pragma once

#include "airmonitor/MeasurementData.h"

#include <QObject>
#include <QTimer>

class ModuleLink;

// The time-domain measurement: one channel sampled N times at a fixed interval, each sample an
// "@RA" request answered by a level reply. It owns the sampling clock; the page's controls and
// the command line reach it through the operations below and it reports through its signals.
class TimeScan : public QObject
{
    Q_OBJECT

public:
    enum class Mode
    {
        Repeat,
        OneShot,
        OneStep
    };
    static constexpr int MinSamples = 10;
    static constexpr int MaxSamples = 5000;
    static constexpr int StartSamples = 30;
    static constexpr int MinIntervalMs = 100;
    static constexpr int StartIntervalMs = 100;
    static constexpr int FormIntervalMs = 200;

    TimeScan(ModuleLink &link, MeasurementData &data, QObject *parent = nullptr);

    bool running() const { return m_running; }
    Mode mode() const { return m_mode; }
    int sampleCount() const { return m_count; }
    const QTimer &samplingClock() const { return m_timer1; }

    // Starts measuring the channel given as a decimal text; nothing happens while it runs. A
    // text that is not a number (ConversionError) leaves it stopped and nothing queued.
    void start(const QString &channelText);
    // Every "stops the measurement" trigger; nothing happens when it is not running.
    void stop();
    // The sampling clock's tick: the next "@RA" in mode repeat or one-shot.
    void tick();
    // One sample in mode one-step; nothing in the other modes.
    void takeOneStep();
    // The sample step with a level in dBm, for a level reply on the time-domain page.
    void sampleStep(int level);
    // A lost channel setting is sent again before the next level request, which would
    // otherwise sample the channel set before.
    void OnReplyGivenUp(const QString &line);
    // A channel the module refuses cannot be sampled: the measurement stops.
    void OnLineRefused(const QString &line);

    void setInterval(int ms);
    void setSampleCount(int count);
    void setMode(Mode mode);
    // Threshold change: points 0 to N get their TimeData value again.
    void redrawSamples();

signals:
    void startSwitched(bool on);
    void startEnabled(bool enabled);
    void sampleShown(int index, int level);
    void samplesCleared();
    void progressRange(int min, int max);
    void progress(int value);
    void sampleNumberShown(int number);
    void oneStepEnabled(bool enabled);
    void consoleEnabled(bool enabled);
    void chartRedrawWanted();
    // The module refused to set this channel; the measurement stops after this signal.
    void channelRefused(int channel);

private:
    void begin(int channel);
    void halt();
    void finishSeries();
    void requestSample();
    bool isChannelLine(const QString &line) const;

    ModuleLink &m_link;
    MeasurementData &m_data;
    QTimer m_timer1;
    Mode m_mode = Mode::Repeat;
    int m_count = StartSamples;
    bool m_running = false;
};
