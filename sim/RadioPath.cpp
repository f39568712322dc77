/*
 * Parses a radio path from text and draws, poll by poll, whether an answer arrives and after how
 * long. Parsing is all or nothing: one bad field rejects the whole text. The draws share one
 * generator, so their order decides the results of a run.
 */
#include "sim/RadioPath.h"

#include <QList>

#include <algorithm>

namespace zq7sim {

using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

std::optional<milliseconds> millisecondsIn(const QByteArray &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 600000)
        return std::nullopt;
    return milliseconds(value);
}

} // namespace

std::optional<RadioPath> radioPathFromText(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    bool ok = false;
    const double chance = parts[0].toDouble(&ok);
    const std::optional<milliseconds> delay = millisecondsIn(parts[1]);
    // The jitter field is optional: "0.8,30" gives 30 ms with no jitter, "0.8,30,5" gives 30 ms
    // plus or minus 5.
    const std::optional<milliseconds> jitter =
        parts.size() == 3 ? millisecondsIn(parts[2]) : milliseconds(0);
    if (!ok || chance < 0.0 || chance > 1.0 || !delay || !jitter)
        return std::nullopt;
    return RadioPath{chance, *delay, *jitter};
}

// The seed is mixed so that the radio's draws do not repeat the line faults' from the same seed.
RadioChannel::RadioChannel(RadioPath path, std::uint32_t seed)
    : m_path(path), m_random(seed ^ 0x5A17u)
{
}

std::optional<microseconds> RadioChannel::answerDelay()
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The draw lies in [0, 1), so a chance of 1.0 loses nothing and 0.0 loses every answer.
    if (unit(m_random) >= m_path.answerChance)
        return std::nullopt;
    const microseconds base = m_path.delay;
    const microseconds spread = m_path.jitter;
    std::uniform_int_distribution<microseconds::rep> offset(-spread.count(), spread.count());
    // With a delay of 30 ms and a jitter of 50 the sum runs from -20 to 80 ms; negative sums
    // become 0.
    return std::max(microseconds(0), base + microseconds(offset(m_random)));
}

} // namespace zq7sim
