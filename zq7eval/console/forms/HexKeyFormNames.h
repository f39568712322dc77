#pragma once

// The binary code window's controls by role; each value is the control's objectName, which the
// window's builder gives it and the tests look it up by. The same names mean other controls on
// the console page (ConsolePageNames).
namespace HexKeyFormNames {

inline constexpr char Window[] = "HexKeyForm1";
inline constexpr char DataSize[] = "AbNumEdit3"; // the frame's length in cells
inline constexpr char Grid[] = "StringGrid1";    // the frame: characters over their codes
inline constexpr char CodeTable[] = "ValueListEditor1";
inline constexpr char InputMode[] = "RadioGroup1"; // " 入力 ﾓｰﾄﾞ "
inline constexpr char HexField[] = "AbNumEdit1";
inline constexpr char DecimalField[] = "AbNumEdit2";
inline constexpr char ClearButton[] = "AbColBitBtn18";         // "ｸﾘｱ"
inline constexpr char SetButton[] = "AbColBitBtn19";           // "セット"
inline constexpr char SetZeroZeroButton[] = "AbColBitBtn25";   // "00セット"
inline constexpr char LeftButton[] = "AbColBitBtn22";          // "←"
inline constexpr char RightButton[] = "AbColBitBtn21";         // "→"
inline constexpr char BlankCellButton[] = "AbColBitBtn23";     // "セルブランク"
inline constexpr char BlankAllCellsButton[] = "AbColBitBtn20"; // "全セルブランク"
inline constexpr char SendButton[] = "AbColBitBtn24";          // "データ送信"
inline constexpr char CloseButton[] = "AbColBitBtn1";          // "閉じる"

// The key pad, by the digit each key types.
inline constexpr char Key0[] = "AbColBitBtn5";
inline constexpr char Key1[] = "AbColBitBtn9";
inline constexpr char Key2[] = "AbColBitBtn13";
inline constexpr char Key3[] = "AbColBitBtn17";
inline constexpr char Key4[] = "AbColBitBtn4";
inline constexpr char Key5[] = "AbColBitBtn8";
inline constexpr char Key6[] = "AbColBitBtn12";
inline constexpr char Key7[] = "AbColBitBtn16";
inline constexpr char Key8[] = "AbColBitBtn3";
inline constexpr char Key9[] = "AbColBitBtn7";
inline constexpr char KeyA[] = "AbColBitBtn11";
inline constexpr char KeyB[] = "AbColBitBtn15";
inline constexpr char KeyC[] = "AbColBitBtn2";
inline constexpr char KeyD[] = "AbColBitBtn6";
inline constexpr char KeyE[] = "AbColBitBtn10";
inline constexpr char KeyF[] = "AbColBitBtn14";

} // namespace HexKeyFormNames
