#pragma once

#include "airmonitor/MeasurementData.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <algorithm>

class CHPlan;
class ModuleLink;
class TimeScan;

// The frequency-domain sweep: the level of every channel from ScanStart to ScanEnd, measured by
// this station channel by channel ("発信局", driven by the level replies) or by the destination
// station for the whole band at once ("目的局", driven by VrTimer2). It also takes every level
// reply first and hands it on: to the console, to the sweep or to the time-domain sampling.
class FreqScan : public QObject
{
    Q_OBJECT

public:
    enum class Source
    {
        ThisStation,
        Destination
    };
    static constexpr int RequestIntervalMs = 1000;
    static constexpr int AnimationIntervalMs = 300;
    static constexpr int AnimationSteps = 20;

    FreqScan(ModuleLink &link, MeasurementData &data, const CHPlan &plan, TimeScan &timeScan,
             QObject *parent = nullptr);

    bool running() const { return m_running; }
    Source source() const { return m_source; }
    // The destination station's periodic request and the progress animation beside it.
    const QTimer &requestTimer() const { return m_vrTimer2; }
    const QTimer &animationTimer() const { return m_timer9; }

    // Starts sweeping the channels given as decimal texts; nothing happens while it runs. A text
    // that is not a number (ConversionError) leaves it stopped, the old bars and nothing queued.
    void start(const QString &startText, const QString &endText);
    // Starts sweeping startChannel to endChannel; nothing happens while it runs.
    void start(int startChannel, int endChannel);
    // Every "stops the sweep" trigger; nothing happens when it is not running.
    void stop();
    // How many level replies this station takes of each channel; the channel's level is their
    // mean in whole dBm. The window takes one; zq7scan --average more.
    void setReadingsPerChannel(int readings) { m_readingsPerChannel = std::max(1, readings); }

    void OnLevelReply(int value);
    // A line the link gave up on, or one the module refused: when it is the channel setting or
    // the level request of this station's sweep, the channel is not measured and the sweep
    // moves on to the next one.
    void OnReplyGivenUp(const QString &line);
    void OnLineRefused(const QString &line);
    void OnScanData(const QByteArray &payload);
    // The destination station's periodic request: "@CA", replacing whatever was still queued.
    void requestAllChannels();
    void stepAnimation();

    // Start or end channel changed: stops, then warns about an end below the start.
    void changeStartChannel(const QString &startText, const QString &endText);
    void changeEndChannel(const QString &startText, const QString &endText);
    // Stops and sets the module up for the source: its own settings back for the destination
    // station, all EIs heard for this station.
    void selectSource(Source source);
    // The source as the main page switch sets it, without the click's effects.
    void resetSource() { m_source = Source::ThisStation; }
    // Threshold change: channels ScanStart to ScanEnd get their LevelData value again.
    void redrawLevels();
    void setPeaksShown(bool shown);
    void clearPeaks();
    // A bar was clicked: the sweep stops and the start channel is taken from its selector.
    void takeStartChannel(const QString &startText);

signals:
    void startSwitched(bool on);
    void levelShown(int channel, int level);
    // Follows levelShown with the floor for a channel whose last sweep had no reading of it.
    void levelNotMeasured(int channel);
    // The module refused to set this channel; the sweep goes on without it unless stopped here.
    void channelRefused(int channel);
    void peakShown(int channel, int level);
    void progressRange(int min, int max);
    void progress(int value);
    void consoleEnabled(bool enabled);
    // An end channel below the start channel: a warning beep and this text.
    void rangeWarning(const QString &text);
    // A sweep is complete: LevelData holds its levels for these channels.
    void sweepCompleted(int firstChannel, int lastChannel);

private:
    void halt();
    void storeLevel(int level);
    bool sweepingThisStation() const;
    // The channel setting or level request of the channel being measured.
    bool isScanChannelLine(const QString &line) const;
    void skipChannel();
    void markScanChannelNotMeasured();
    void showLevel(int channel);
    void nextChannel();
    void requestScanChannel();
    void showRange();
    void showPeaks(int first, int last);
    void checkRange(const QString &startText, const QString &endText, const QString &warning);

    ModuleLink &m_link;
    MeasurementData &m_data;
    const CHPlan &m_plan;
    TimeScan &m_timeScan;
    QTimer m_vrTimer2;
    QTimer m_timer9;
    Source m_source = Source::ThisStation;
    bool m_running = false;
    bool m_peaksShown = false;
    int m_animation = 0;
    int m_readingsPerChannel = 1;
    int m_readingsTaken = 0;
    int m_levelSum = 0;
};
