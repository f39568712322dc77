/*
 * Spoils answers by chance, drawing from one seeded generator that apply() and lateness() share. A
 * run therefore repeats only with the same faults, answers and order of calls as well as the same
 * seed.
 */
#include "sim/LineFaults.h"

namespace zq7sim {

LineFaultInjector::LineFaultInjector(LineFaults faults, std::uint32_t seed)
    : m_faults(faults), m_random(seed)
{
}

bool LineFaultInjector::chance(int perMille)
{
    // A chance of zero draws nothing from the generator; 1000 always hits, as the remainder is at
    // most 999.
    return perMille > 0 && int(m_random() % 1000) < perMille;
}

std::chrono::milliseconds LineFaultInjector::lateness()
{
    return chance(m_faults.late) ? m_faults.lateMs : std::chrono::milliseconds(0);
}

QByteArray LineFaultInjector::apply(QByteArray answer)
{
    if (!m_faults.any() || answer.isEmpty())
        return answer;
    if (chance(m_faults.silence))
        return {};
    // This comes before the cut and the garbage, while the code still stands right behind the '*'.
    if (chance(m_faults.lowerCase) && answer.startsWith('*') && answer.size() >= 3) {
        answer[1] = char(std::tolower(static_cast<unsigned char>(answer[1])));
        answer[2] = char(std::tolower(static_cast<unsigned char>(answer[2])));
    }
    // Leaves at least one byte and removes at least one: an answer of 10 bytes keeps 1 to 9.
    if (chance(m_faults.partial) && answer.size() > 1)
        answer.truncate(qsizetype(1 + m_random() % (answer.size() - 1)));
    if (chance(m_faults.garbage)) {
        QByteArray garbage(qsizetype(1 + m_random() % MaxGarbageBytes), Qt::Uninitialized);
        for (char &byte : garbage)
            byte = char(m_random() & 0xFF);
        answer.prepend(garbage);
    }
    return answer;
}

} // namespace zq7sim
