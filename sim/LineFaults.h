#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <random>

namespace zq7sim {

// How often a bad line spoils one of the module's answers, each in thousandths of the answers:
// garbage bytes in front of it, the answer cut short, its code in lower case, no answer at
// all, or the answer held back for lateMs. All zero (the default) leaves every answer as the
// module gave it.
struct LineFaults
{
    int garbage = 0;
    int partial = 0;
    int lowerCase = 0;
    int silence = 0;
    int late = 0;
    std::chrono::milliseconds lateMs{0};

    bool any() const
    {
        return garbage > 0 || partial > 0 || lowerCase > 0 || silence > 0 || late > 0;
    }
};

// Applies LineFaults to the answers, from a seeded generator so that a run can be repeated.
class LineFaultInjector
{
public:
    static constexpr int MaxGarbageBytes = 8;

    LineFaultInjector(LineFaults faults, std::uint32_t seed);

    void setFaults(LineFaults faults) { m_faults = faults; }

    // The answer as the line delivers it; empty when it is lost.
    QByteArray apply(QByteArray answer);
    // How much later than the module gave it an answer reaches the line.
    std::chrono::milliseconds lateness();

private:
    bool chance(int perMille);

    LineFaults m_faults;
    std::mt19937 m_random;
};

} // namespace zq7sim
