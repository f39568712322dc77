#pragma once

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace zq7sim {

using Clock = std::chrono::steady_clock;

enum class BoardKind : std::uint8_t
{
    State = 0x01,
    Latched = 0x02,
    Poll = 0x03,
    SetId = 0x0F
};

struct InputBoard
{
    std::uint16_t id = 0x0001;
    std::uint8_t contacts = 0x00;
    bool idSettingMode = false;
    // Unprompted contact reports at this interval; zero means only in answer to a poll.
    std::chrono::milliseconds autoReportInterval{0};
};

// One frame the output board took, as it was on the radio.
struct OutputRecord
{
    Clock::time_point time;
    BoardKind kind = BoardKind::State;
    std::uint8_t latch = 0;
    std::uint8_t bits = 0;
};

struct OutputBoard
{
    std::uint16_t id = 0x0002;
    bool idSettingMode = false;
    std::vector<OutputRecord> records;
};

// The input and the output board on the far side of the radio link.
class Boards
{
public:
    // Takes one frame off the radio; returns the input board's answer when it has one.
    std::optional<QByteArray> takeFrame(const QByteArray &frame, Clock::time_point now);

    // The contact report as the module hands it on: "*DR=04", the report frame, CR LF.
    QByteArray contactReport() const;

    InputBoard input;
    OutputBoard output;

private:
    void setIds(std::uint16_t id);
};

} // namespace zq7sim
