#pragma once

// The LAN kits' address dialog's controls by role; each value is the control's objectName, which
// the dialog's builder gives it and the tests look it up by.
namespace IPSettingNames {

inline constexpr char Window[] = "IPSettingForm1";
inline constexpr char AddressField[] = "LabeledEdit4";
inline constexpr char AddressExample[] = "Label1";
inline constexpr char PortField[] = "AbNumEdit1";
inline constexpr char SaveButton[] = "SpeedButton3"; // "設定値保存"
inline constexpr char OkButton[] = "SpeedButton1";
inline constexpr char CancelButton[] = "SpeedButton2"; // "ｷｬﾝｾﾙ"

} // namespace IPSettingNames
