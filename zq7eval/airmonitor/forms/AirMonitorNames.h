#pragma once

// The Air monitor page's controls by role; each value is the control's objectName, which the
// page's builders give it and the tests look it up by.
namespace AirMonitorNames {

// The frequency-domain sub-page.
inline constexpr char FreqSubPage[] = "TabSheet2";
inline constexpr char FreqChart[] = "Chart1";
inline constexpr char FreqProgress[] = "AbBar1";
inline constexpr char FreqStartButton[] = "AbColBitBtn15";
inline constexpr char StationChoice[] = "RadioGroup6"; // " ﾃｽﾄ局 ": 発信局 / 目的局
inline constexpr char FirstChannel[] = "ComboBox2";
inline constexpr char LastChannel[] = "ComboBox3";
inline constexpr char FreqThreshold[] = "AbVSlider1";
inline constexpr char PeaksShown[] = "CheckBox3";     // "ﾋﾟｰｸ値表示"
inline constexpr char PeaksClear[] = "SpeedButton17"; // "ﾋﾟｰｸ消去"

// The time-domain sub-page.
inline constexpr char TimeSubPage[] = "TabSheet3";
inline constexpr char TimeChart[] = "Chart2";
inline constexpr char TimeProgress[] = "AbBar2";
inline constexpr char TimeStartButton[] = "AbColBitBtn1";
inline constexpr char TimeChannel[] = "ComboBox4";
inline constexpr char SampleCount[] = "AbNumSpin3";    // "ｻﾝﾌﾟﾘﾝｸﾞ数"
inline constexpr char SampleInterval[] = "AbNumSpin2"; // "ｻﾝﾌﾟﾘﾝｸﾞ時間"
inline constexpr char TimeMode[] = "RadioGroup4";      // " 測定ﾓｰﾄﾞ "
inline constexpr char OneStepButton[] = "SpeedButton9";
inline constexpr char TimeThreshold[] = "AbVSlider3";
inline constexpr char PointsShown[] = "CheckBox1";    // "ﾎﾟｲﾝﾄ"
inline constexpr char AreaLinesShown[] = "CheckBox2"; // "ｴﾘｱﾗｲﾝ"

// The graph information panel beside the page's tabs.
inline constexpr char UserMemo[] = "Edit3";
inline constexpr char DateTime[] = "Edit4";
inline constexpr char FileName[] = "Edit5";
inline constexpr char UserMemoClear[] = "SpeedButton18";
inline constexpr char DateTimeTake[] = "SpeedButton19";
inline constexpr char FileNameClear[] = "SpeedButton20";
inline constexpr char ApplyToGraph[] = "SpeedButton6"; // "書込み"

} // namespace AirMonitorNames
