#pragma once

// The board windows' and the board setup group's controls by role; each value is the control's
// objectName, which the builders give it and the tests look it up by.
namespace BoardNames {

// The communication-ID entry, in the setup group and in both windows alike.
inline constexpr char IdField[] = "AbNumEdit1"; // decimal, at most 99999999
inline constexpr char IdHex[] = "StaticText17"; // the same ID in hexadecimal
// The board setup group on the console page.
inline constexpr char UserIdButton[] = "AbColBitBtn3";   // "①ﾕｰｻﾞID設定"
inline constexpr char StoreIdButton[] = "AbColBitBtn16"; // "②通信ID設定"
// The setting-command panel of both windows: the command line that "コマンド送信" sends.
inline constexpr char CommandLine[] = "Edit1";
// The windows' pages.
inline constexpr char PollingPage[] = "PollingPage";       // input board
inline constexpr char ContinuousPage[] = "ContinuousPage"; // input and output board
inline constexpr char SinglePage[] = "SinglePage";         // output board
// The input-board window's "ﾘﾝｸﾃｽﾄ", which opens the link-test window.
inline constexpr char LinkTestButton[] = "LinkTestButton";

} // namespace BoardNames
