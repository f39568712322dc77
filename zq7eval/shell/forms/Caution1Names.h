#pragma once

// The start-up caution window's controls by role; each value is the control's objectName, which
// the window's builder gives it and the tests look it up by.
namespace Caution1Names {

inline constexpr char Title[] = "Label1";
inline constexpr char Destination[] = "Label5";
inline constexpr char OkButton[] = "BitBtn1"; // "O K"

} // namespace Caution1Names
