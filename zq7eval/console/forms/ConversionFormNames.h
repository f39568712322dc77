#pragma once

// The hex-decimal conversion window's controls by role; each value is the control's objectName,
// which the window's builder gives it and the tests look it up by.
namespace ConversionFormNames {

inline constexpr char Window[] = "ConversionForm1";
inline constexpr char HexField[] = "AbNumSpin5";
inline constexpr char DecimalField[] = "AbNumSpin4";
inline constexpr char BinaryField[] = "AdvEdit1";
inline constexpr char OkButton[] = "SpeedButton1";

} // namespace ConversionFormNames
