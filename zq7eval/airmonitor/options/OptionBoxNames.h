#pragma once

// The options dialog's controls by role (the colour swatches are named in the dialog's own
// tables); each value is the control's objectName, which the dialog's builder gives it and the
// tests look it up by.
namespace OptionBoxNames {

inline constexpr char Pages[] = "PageControl1";
inline constexpr char SaveButton[] = "SpeedButton1"; // "設定の保存"
inline constexpr char OkButton[] = "SpeedButton2";
inline constexpr char FreqChartResetButton[] = "SpeedButton3"; // "初期値" of the frequency chart
inline constexpr char TimeChartResetButton[] = "SpeedButton4"; // "初期値" of the time chart
inline constexpr char ClipboardImageType[] = "RadioGroup2";

} // namespace OptionBoxNames
