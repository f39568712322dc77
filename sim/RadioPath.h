#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace zq7sim {

// The radio path from the module to the input board and back, as a poll sees it: the chance
// that the board's answer comes back at all, and how long after the poll left the module it
// starts, a base delay spread evenly over plus or minus the jitter.
struct RadioPath
{
    double answerChance = 1.0;
    std::chrono::milliseconds delay{30};
    std::chrono::milliseconds jitter{0};
};

// "P,MS" or "P,MS,JITTER": the answer chance 0 to 1 (0.8), the delay and its jitter in ms.
std::optional<RadioPath> radioPathFromText(const QByteArray &text);

// Draws each poll's fate from a seeded generator, so that a run can be repeated.
class RadioChannel
{
public:
    RadioChannel(RadioPath path, std::uint32_t seed);

    const RadioPath &path() const { return m_path; }
    void setPath(const RadioPath &path) { m_path = path; }

    // How long after the poll the board's answer starts, or nothing when it is lost.
    std::optional<std::chrono::microseconds> answerDelay();

private:
    RadioPath m_path;
    std::mt19937 m_random;
};

} // namespace zq7sim
