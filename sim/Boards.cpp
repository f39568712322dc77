/*
 * Acts as the far end of the radio link. takeFrame() reads the kind from byte 0 and the ID from
 * bytes 1 and 2, then answers a poll, records an output frame or sets IDs. Frames that are too
 * short, of another kind or for another ID are dropped without an answer.
 */
#include "sim/Boards.h"

namespace zq7sim {

namespace {

std::uint16_t frameId(const QByteArray &frame)
{
    // High byte first: 12 34 gives 0x1234. The unsigned casts keep bytes from 0x80 up from being
    // sign-extended.
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(frame[1]) << 8) |
                                      static_cast<std::uint8_t>(frame[2]));
}

std::uint8_t byteAt(const QByteArray &frame, int index)
{
    return static_cast<std::uint8_t>(frame[index]);
}

} // namespace

std::optional<QByteArray> Boards::takeFrame(const QByteArray &frame, Clock::time_point now)
{
    // Makes bytes 0 to 2 readable; the kinds with a payload check their own length below.
    if (frame.size() < 3)
        return std::nullopt;
    const std::uint16_t id = frameId(frame);
    switch (static_cast<BoardKind>(byteAt(frame, 0))) {
    case BoardKind::Poll:
        if (id == input.id)
            return contactReport();
        break;
    case BoardKind::State:
        if (id == output.id && frame.size() >= 4)
            output.records.push_back({now, BoardKind::State, 0, byteAt(frame, 3)});
        break;
    case BoardKind::Latched:
        if (id == output.id && frame.size() >= 5)
            output.records.push_back({now, BoardKind::Latched, byteAt(frame, 3), byteAt(frame, 4)});
        break;
    case BoardKind::SetId:
        setIds(id);
        break;
    }
    return std::nullopt;
}

// A board in its ID-setting mode takes the ID and leaves the mode, as after a button press.
void Boards::setIds(std::uint16_t id)
{
    // The boards are tested separately, so one frame gives both the same ID if both are in the
    // mode.
    if (input.idSettingMode) {
        input.id = id;
        input.idSettingMode = false;
    }
    if (output.idSettingMode) {
        output.id = id;
        output.idSettingMode = false;
    }
}

QByteArray Boards::contactReport() const
{
    // ID 0x0001 with contacts 0x05 puts the bytes 01 00 01 05 between this text and CR LF.
    QByteArray report("*DR=04");
    report.append(char(BoardKind::State));
    report.append(char(input.id >> 8));
    report.append(char(input.id & 0xFF));
    report.append(char(input.contacts));
    report.append("\r\n");
    return report;
}

} // namespace zq7sim
