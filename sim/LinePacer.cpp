/*
 * Spreads bytes over time by queueing each with the moment it is due. push() stamps them,
 * takeDue() releases from the front and stops at the first byte not yet due, and nextDue() tells
 * when to call again.
 */
#include "sim/LinePacer.h"

#include <algorithm>

namespace zq7sim {

namespace {

// Bytes nobody takes (no client reading the port) are dropped beyond this, oldest kept.
constexpr std::size_t maxQueued = 1 << 16;

constexpr int bitsPerByte = 10;

} // namespace

void LinePacer::setBaud(int baud)
{
    // At 9600 baud a byte takes 10,000,000,000 / 9600 = 1,041,666 ns; the product needs the 64-bit
    // literal.
    byteTime_ = baud > 0 ? std::chrono::nanoseconds(1'000'000'000LL * bitsPerByte / baud)
                         : std::chrono::nanoseconds(0);
}

void LinePacer::push(const QByteArray &bytes, Clock::time_point now)
{
    for (char byte : bytes) {
        if (bytes_.size() >= maxQueued)
            return;
        // An idle line starts at now, a busy one when its previous byte has ended.
        lineFreeAt_ = std::max(lineFreeAt_, now) + byteTime_;
        bytes_.push_back({lineFreeAt_, byte});
    }
}

void LinePacer::putBack(const QByteArray &bytes, Clock::time_point now)
{
    // Going backwards with push_front leaves the bytes in their original order.
    for (auto it = bytes.crbegin(); it != bytes.crend(); ++it)
        bytes_.push_front({now, *it});
}

QByteArray LinePacer::takeDue(Clock::time_point now)
{
    QByteArray due;
    while (!bytes_.empty() && bytes_.front().due <= now) {
        due.append(bytes_.front().byte);
        bytes_.pop_front();
    }
    return due;
}

std::optional<LinePacer::Clock::time_point> LinePacer::nextDue() const
{
    if (bytes_.empty())
        return std::nullopt;
    return bytes_.front().due;
}

void LinePacer::clear()
{
    bytes_.clear();
}

} // namespace zq7sim
