#pragma once

// The console page's controls by role; each value is the control's objectName, which the page's
// builder gives it and the tests look it up by.
namespace ConsolePageNames {

inline constexpr char Page[] = "TabSheet4";
inline constexpr char Screen[] = "Memo1";
inline constexpr char ScreenMode[] = "RadioGroup3"; // " ｽｸﾘｰﾝﾓｰﾄﾞ  ": Text or Hex
inline constexpr char ScreenLineCount[] = "LabeledEdit1";     // "ﾗｲﾝ数"
inline constexpr char ScreenDataCount[] = "LabeledEdit2";     // "ﾃﾞｰﾀ数" of the screen
inline constexpr char ScreenEndButton[] = "VrDemoButton47";   // "ｽｸﾘｰﾝｴﾝﾄﾞ"
inline constexpr char CodeDisplayButton[] = "VrDemoButton48"; // "ｺｰﾄﾞ表示"
inline constexpr char ClearScreenButton[] = "SpeedButton4";   // " ｽｸﾘｰﾝ消去 / F7  "
inline constexpr char InputLine[] = "AdvComboBox1";
inline constexpr char InputLineLength[] = "LabeledEdit3"; // "ﾃﾞｰﾀ数" of the input line
inline constexpr char SendButton[] = "SpeedButton1";      // " 送信 / F9"
inline constexpr char ClearInputLineButton[] = "SpeedButton7";
inline constexpr char BinaryCodeButton[] = "AbColBitBtn7";   // "16進ﾃﾞｰﾀ送信"
inline constexpr char LinkIdCheckButton[] = "AbColBitBtn2";  // "ﾘﾝｸID確認"
inline constexpr char InputBoardButton[] = "AbColBitBtn18";  // "対　入力ボード通信"
inline constexpr char OutputBoardButton[] = "AbColBitBtn14"; // "対　出力ボード通信"

// The pop-up menu (PopupMenu2) and its items.
inline constexpr char PopupMenu[] = "PopupMenu2";
inline constexpr char SelectAllItem[] = "N15";
inline constexpr char CopyItem[] = "N14";
inline constexpr char ClearScreenItem[] = "Clearmonitor1";
inline constexpr char ClearInputLineItem[] = "Clearcommandline1";
inline constexpr char ClearHistoryItem[] = "N16";
inline constexpr char SendItem[] = "N10";
inline constexpr char FontItem[] = "Font1";
inline constexpr char ScreenColourItem[] = "N13";

} // namespace ConsolePageNames
