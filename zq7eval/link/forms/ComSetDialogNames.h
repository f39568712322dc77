#pragma once

// The COM port dialog's controls by role; each value is the control's objectName, which the
// dialog's builder gives it and the tests look it up by.
namespace ComSetDialogNames {

inline constexpr char Window[] = "ComSetDlg";
inline constexpr char EditEnable[] = "CheckBox1"; // "編集可能": the settings may be changed
inline constexpr char OkButton[] = "OKBtn";
inline constexpr char CancelButton[] = "CancelBtn";
inline constexpr char SaveButton[] = "Button1"; // "設定保存": into the settings file

} // namespace ComSetDialogNames
