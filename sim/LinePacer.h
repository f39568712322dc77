#pragma once

#include <QByteArray>

#include <chrono>
#include <deque>
#include <optional>

namespace zq7sim {

// One direction of the serial line. Each byte is due when its last bit would have crossed a
// line of the given speed (start, eight data and stop bits), one byte after another; at speed
// zero every byte is due at once.
class LinePacer
{
public:
    using Clock = std::chrono::steady_clock;

    explicit LinePacer(int baud = 0) { setBaud(baud); }
    void setBaud(int baud);

    void push(const QByteArray &bytes, Clock::time_point now);
    // Bytes that could not be passed on go back to the front, due at once.
    void putBack(const QByteArray &bytes, Clock::time_point now);
    QByteArray takeDue(Clock::time_point now);
    std::optional<Clock::time_point> nextDue() const;
    bool isEmpty() const { return bytes_.empty(); }
    void clear();

private:
    struct TimedByte
    {
        Clock::time_point due;
        char byte;
    };

    std::chrono::nanoseconds byteTime_{0};
    Clock::time_point lineFreeAt_{};
    std::deque<TimedByte> bytes_;
};

} // namespace zq7sim
