#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

// Pings the GUI thread from a thread of its own every few milliseconds and keeps the longest
// time a ping waited for its answer. A GUI thread that stays away for HangLimit ends the run
// at once with a message, so a hang is reported as one instead of as a test timeout.
class UiWatchdog
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto PingInterval = std::chrono::milliseconds(20);
    static constexpr auto HangLimit = std::chrono::seconds(20);

    UiWatchdog() : m_thread([this] { run(); }) {}
    ~UiWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

    std::chrono::milliseconds worstStall() const { return std::chrono::milliseconds(m_worstMs); }
    // The GUI thread is about to be held up on purpose for this long: the first ping that waits
    // at least as long does not count it.
    void excuse(std::chrono::milliseconds stall) { m_excusedMs += stall.count(); }
    long pings() const { return m_answered; }

private:
    void run()
    {
        while (!m_stop) {
            const Clock::time_point sent = Clock::now();
            // Shared, so that a ping still queued when the watchdog ends has something to set.
            const auto answered = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(
                qApp, [answered] { *answered = true; }, Qt::QueuedConnection);
            while (!*answered && !m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (Clock::now() - sent > HangLimit) {
                    std::fprintf(
                        stderr, "soak: the GUI thread has not answered for %lld s\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::seconds>(HangLimit).count()));
                    std::abort();
                }
            }
            auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
            // A ping sent just after the stall began waits a little less than the stall.
            const long long margin = 5 * PingInterval.count();
            if (const long long excused = m_excusedMs; excused > 0 && waited + margin >= excused) {
                waited = std::max(0LL, static_cast<long long>(waited) - excused);
                m_excusedMs -= excused;
            }
            if (!m_stop) {
                ++m_answered;
                if (waited > m_worstMs)
                    m_worstMs = waited;
            }
            std::this_thread::sleep_for(PingInterval);
        }
    }

    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_worstMs{0};
    std::atomic<long long> m_excusedMs{0};
    std::atomic<long> m_answered{0};
    std::thread m_thread;
};
