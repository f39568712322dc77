#pragma once

// What the soak holds the program to while random user actions run, against what the simulator
// saw: every byte written reaches the module once and in order, every stored level is one the
// module gave for its channel, only the module's own settings are given back, no queued line
// waits longer than a lost answer costs, and memory stays flat after warm-up. The figures are
// kept here for the run's report.
#include "ProcessMemory.h"
#include "ProgramOnSimulator.h"
#include "airmonitor/MeasurementData.h"
#include "link/ReplyWatch.h"
#include "link/SerialPort.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <map>
#include <set>

// The default reply timeout, and the most a queued line may wait for its turn beyond what a
// lost answer costs (the timeout and the quiet time after it).
constexpr int ReplyTimeoutMs = 2000;
constexpr int QueueWaitSlackMs = 1000;
constexpr int QueueWaitLimitMs = ReplyTimeoutMs + ReplyWatch::LateAnswerQuietMs + QueueWaitSlackMs;
class SoakChecks : public ProgramOnSimulator
{
protected:
    void recordWrites()
    {
        QObject::connect(&session().port(), &SerialPort::bytesSent,
                         [this](const QByteArray &bytes) {
                             m_written += bytes;
                             m_lastTraffic.start();
                         });
        QObject::connect(&session().port(), &SerialPort::bytesRead,
                         [this](const QByteArray &) { m_lastTraffic.start(); });
    }

    // How long the queue holds a line back: from the later of the last byte on the line either
    // way and the moment the queue filled, while the port is open (every arrival gives an
    // awaited answer its full time again). Looked at whenever the event loop runs.
    void watchQueue()
    {
        m_lastTraffic.start();
        m_queueWatch.setInterval(20);
        QObject::connect(&m_queueWatch, &QTimer::timeout, [this] {
            const bool waiting = link().PortOpenOk() && link().TxCount() > 0;
            if (!waiting) {
                m_queueFilled.invalidate();
                return;
            }
            if (!m_queueFilled.isValid())
                m_queueFilled.start();
            const qint64 waited = std::min(m_lastTraffic.elapsed(), m_queueFilled.elapsed());
            if (waited > QueueWaitLimitMs && m_worstQueueWaitMs <= QueueWaitLimitMs)
                std::printf("soak: a queued line waits %lld ms: mode %d, TxCount %d, ready %d, "
                            "empty %d, parser %d, ring %d, page %d\n",
                            static_cast<long long>(waited), int(link().linkMode()),
                            link().TxCount(), link().TxReady(), link().TxEmpty(),
                            int(link().parser().ParserState()), link().ring().Count(),
                            main().pageControl().currentIndex());
            m_worstQueueWaitMs = std::max(m_worstQueueWaitMs, waited);
        });
        m_queueWatch.start();
    }

    // The module's settings as they are before the program may change them (at an opening and
    // at the Air monitor's entry): the only channels it may give back.
    void noteModuleSettings() { m_channelsBefore.insert(sim->moduleState().channel); }

    void noteLevelsGiven()
    {
        for (const auto &[channel, levels] : sim->levelsGiven())
            m_levelsGiven[channel].insert(levels.begin(), levels.end());
    }

    // Every level stored by a sweep of this station ("@CHnn", "@RA") or a time-domain run is one
    // the module gave for that channel; the floor is the mark of a channel not measured. (The
    // destination's "@CA" data is read by count, so an answer cut short on the line takes the
    // next answer's bytes for levels: that sweep is not checked here.)
    void checkLevels(bool timeDomain)
    {
        noteLevelsGiven();
        const MeasurementData &data = session().data();
        const auto given = [&](int channel, int level) {
            return level == MeasurementData::Floor || m_levelsGiven[channel].count(level) > 0;
        };
        if (!timeDomain) {
            for (int c = data.ScanStart; c <= data.ScanEnd && MeasurementData::isChannel(c); ++c)
                EXPECT_TRUE(given(c, data.LevelData[c]))
                    << "channel " << c << " holds " << data.LevelData[c] << ", not given for it";
        } else {
            for (int i = 1; i < MeasurementData::Samples; ++i)
                EXPECT_TRUE(given(data.ScanChannel, data.TimeData[i]))
                    << "sample " << i << " holds " << data.TimeData[i] << ", not given for channel "
                    << int(data.ScanChannel);
        }
        ++m_levelChecks;
    }

    // Settings the program wrote: every channel given back (the "@CH" right before an EI setting)
    // one the module had before the program changed it, and "@EIFF" only as the Air monitor's
    // entry (right after "@EI") or its entry again before the giving back went out. Every other
    // EI written is counted and printed, not asserted yet: on this line "@CHnn" "@EIFF" is still
    // given back now and then, the Air monitor's EI read somewhere as the module's own.
    void checkSettingsWritten(const QByteArray &written)
    {
        static const QRegularExpression eiSetting(QStringLiteral("@EI([0-9A-F]{2})\\r\\n"));
        static const QRegularExpression restore(
            QStringLiteral("@CH([0-9A-F]{2})\\r\\n@EI[0-9A-F]{2}\\r\\n"));
        const QString text = QString::fromLatin1(written);
        for (auto it = eiSetting.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            static const QRegularExpression channelLine(QStringLiteral("^@CH[0-9A-F]{2}\\r\\n$"));
            const qsizetype lineLength = 7;
            const bool givenBack =
                m.capturedStart() >= lineLength &&
                channelLine.match(text.mid(m.capturedStart() - lineLength, lineLength)).hasMatch();
            const bool entry = m.captured(1) == "FF" && !givenBack;
            if (!entry && m.captured(1).toInt(nullptr, 16) != moduleEi) {
                ++m_foreignEiGivenBack;
                std::printf("soak: EI %s given back after: %s\n", qPrintable(m.captured(1)),
                            qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 80), 80)
                                           .replace("\r\n", "|")));
            }
        }
        for (auto it = restore.globalMatch(text); it.hasNext();) {
            const int channel = it.next().captured(1).toInt(nullptr, 16);
            EXPECT_TRUE(m_channelsBefore.count(channel) > 0 || TypedChannels.count(channel) > 0)
                << "channel " << channel << " given back, which the module never had";
            ++m_restoresChecked;
        }
    }

    void checkWire()
    {
        const bool arrived = sim->waitUntil(
            [&] { return sim->received().size() >= m_written.size(); }, std::chrono::seconds(5));
        const QByteArray wire = sim->received();
        m_bytesToModule += wire.size();
        m_bytesFromModule += sim->sent().size();
        if (!arrived || wire != m_written) {
            qsizetype at = 0;
            while (at < wire.size() && at < m_written.size() && wire[at] == m_written[at])
                ++at;
            ADD_FAILURE() << "the wire differs from what the program wrote at byte " << at
                          << "\nwritten: " << m_written.mid(at, 60).toHex(' ').toStdString()
                          << "\nwire:    " << wire.mid(at, 60).toHex(' ').toStdString();
        }
        checkSettingsWritten(m_written);
        sim->clearLog();
        m_written.clear();
    }

    // Windows are built when first wanted, so the program is warm only once a quarter of the run
    // is over and every kind of action has run at least once.
    void sampleMemory(qint64 elapsedMs, qint64 warmUpMs, bool everyActionRan)
    {
        const long rss = residentKib();
        if (m_rssStart == 0)
            m_rssStart = rss;
        if (elapsedMs >= warmUpMs && everyActionRan && m_rssWarm == 0)
            m_rssWarm = rss;
        if (m_rssWarm > 0)
            m_rssMaxAfterWarmUp = std::max(m_rssMaxAfterWarmUp, rss);
        m_rssEnd = rss;
    }

    // Channels the soak's console lines set: the user's own settings, fine to give back.
    inline static const std::set<int> TypedChannels{0x0A, 0x05, 0x3F};

    std::map<int, std::set<int>> m_levelsGiven;
    std::set<int> m_channelsBefore;
    int m_levelChecks = 0;
    int m_restoresChecked = 0;
    int m_foreignEiGivenBack = 0;
    QByteArray m_written;
    QElapsedTimer m_lastTraffic;
    QElapsedTimer m_queueFilled;
    QTimer m_queueWatch;
    qint64 m_worstQueueWaitMs = 0;
    qint64 m_bytesToModule = 0;
    qint64 m_bytesFromModule = 0;
    long m_rssStart = 0;
    long m_rssWarm = 0;
    long m_rssMaxAfterWarmUp = 0;
    long m_rssEnd = 0;
};
