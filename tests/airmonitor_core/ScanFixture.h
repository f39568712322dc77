#pragma once

#include "MeasurementRig.h"
#include "SimulatorSupport.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

// Both measurements on the link's core with a 434 MHz model (channels 0 to 63). What they show
// is recorded as the chart, the bars and the buttons would hold it. The port opens on the
// simulator only for the tests that look at the wire.
struct SimulatorSeat
{
    QTemporaryDir dir;
    std::unique_ptr<zq7sim::Simulator> sim;
};

// The seat is the earlier base: the rig's port closes before the simulator ends.
class ScanFixture : public testing::Test, protected SimulatorSeat, protected MeasurementRig
{
protected:
    ScanFixture()
    {
        QObject::connect(&freq, &FreqScan::levelShown, [this](int c, int level) {
            bars[c] = level;
            notMeasured.erase(c);
            ++barChanges;
        });
        QObject::connect(&freq, &FreqScan::levelNotMeasured,
                         [this](int c) { notMeasured.insert(c); });
        QObject::connect(&freq, &FreqScan::peakShown, [this](int c, int l) { peakBars[c] = l; });
        QObject::connect(&freq, &FreqScan::progress, [this](int v) { bar1 = v; });
        QObject::connect(&freq, &FreqScan::progressRange, [this](int lo, int hi) {
            bar1Range = {lo, hi};
        });
        QObject::connect(&freq, &FreqScan::startSwitched, [this](bool on) { freqButton = on; });
        QObject::connect(&freq, &FreqScan::rangeWarning, [this](QString t) { warnings << t; });
        QObject::connect(&time, &TimeScan::sampleShown, [this](int i, int l) { samples[i] = l; });
        QObject::connect(&time, &TimeScan::samplesCleared, [this] { samples.clear(); });
        QObject::connect(&time, &TimeScan::sampleNumberShown, [this](int n) { panel3 = n; });
        QObject::connect(&time, &TimeScan::startSwitched, [this](bool on) { timeButton = on; });
        QObject::connect(&time, &TimeScan::oneStepEnabled, [this](bool on) { oneStep = on; });
        QObject::connect(&link, &ModuleLink::screenOutput,
                         [this](ScreenSource, QString text) { console << text; });
    }

    void openOnSimulator(const zq7sim::Options &options = {})
    {
        sim = startSimulator(dir, options);
        ASSERT_TRUE(sim);
        port.settings().port = sim->linkPath();
        port.open();
    }

    // The port opened as the port button opens it, with a short reply timeout so that a lost
    // answer costs a test little time; the opening lines are answered and out of the log.
    void openLinkOnSimulator(const zq7sim::Options &options = {})
    {
        openOnSimulator(options);
        link.setReplyTimeout(ShortReplyTimeoutMs);
        link.linkOpened(false);
        ASSERT_TRUE(runUntil([&] { return link.capture().eiCaptured() && link.TxReady(); }));
        sim->clearLog();
        console.clear();
    }

    QStringList noReplyNotices() const { return console.filter(ModuleLink::NoReplyNotice.mid(2)); }

    static constexpr int ShortReplyTimeoutMs = 300;

    QStringList sentLines() const { return conversation(sim->log()).filter("> "); }

    void startFreq(const QString &first, const QString &last) { freq.start(first, last); }

    std::map<int, int> bars;
    std::set<int> notMeasured; // bars drawn as channels without a reading
    std::map<int, int> peakBars;
    std::map<int, int> samples;
    int barChanges = 0;
    int bar1 = -1;
    std::pair<int, int> bar1Range;
    int panel3 = 0;
    bool freqButton = false;
    bool timeButton = false;
    bool oneStep = false;
    QStringList warnings;
    QStringList console;
};
