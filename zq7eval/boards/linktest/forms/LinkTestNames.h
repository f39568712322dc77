#pragma once

// The link-test window's controls by role; each value is the control's objectName, which the
// builder gives it and the tests look it up by. The ID entry's are BoardNames::IdField/IdHex.
namespace LinkTestNames {

inline constexpr char Window[] = "LinkTestForm";
inline constexpr char Interval[] = "IntervalField";
inline constexpr char AnswerWindow[] = "AnswerWindowField";
inline constexpr char Count[] = "CountField";
inline constexpr char UntilStopped[] = "UntilStoppedCheck";
inline constexpr char MeasureLevel[] = "LevelCheck";
inline constexpr char Start[] = "StartButton";
inline constexpr char Stop[] = "StopButton";
inline constexpr char State[] = "StateLabel";
inline constexpr char Figures[] = "FiguresLabel";
inline constexpr char Chart[] = "RoundTripChart";
inline constexpr char SaveCsv[] = "CsvButton";
inline constexpr char SaveImage[] = "ImageButton";
inline constexpr char Print[] = "PrintButton";
inline constexpr char Copy[] = "CopyButton";
inline constexpr char Close[] = "CloseButton";

} // namespace LinkTestNames
