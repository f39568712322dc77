#pragma once

// The installer window's controls by role; each value is the control's objectName, which the
// window's builder gives it and the tests (and a driven run's ZQ7_DRIVE script) look it up by.
namespace MainForm1Names {

inline constexpr char Explanation[] = "Memo1"; // the first page's text
inline constexpr char Picture[] = "Image1";    // the first page's picture
inline constexpr char Footer[] = "Label4";
inline constexpr char Heading[] = "Label1";
inline constexpr char BackButton[] = "AbColBitBtn3";    // "<　戻る"
inline constexpr char NextButton[] = "AbColBitBtn4";    // "  次へ　>"
inline constexpr char InstallButton[] = "AbColBitBtn2"; // "インストール"
inline constexpr char CancelButton[] = "AbColBitBtn1";  // "キャンセル"
inline constexpr char OpenFolderBox[] = "CheckBox1";

} // namespace MainForm1Names
