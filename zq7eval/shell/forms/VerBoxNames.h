#pragma once

// The version box's controls by role; each value is the control's objectName, which the box's
// builder gives it and the tests look it up by.
namespace VerBoxNames {

inline constexpr char Window[] = "VerBoxForm";
inline constexpr char Url[] = "HelpURL";
inline constexpr char Logo[] = "HelpImage1";
inline constexpr char Picture[] = "Image2";
inline constexpr char OkButton[] = "AbColBitBtn1";

} // namespace VerBoxNames
