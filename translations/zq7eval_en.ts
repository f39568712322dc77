<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AirMonitorCharts</name>
    <message>
        <source>ｴｱｰﾓﾆﾀｽｸﾘｰﾝ：&#x3000;ﾌﾚｸェﾝｼｰﾄﾞﾒｲﾝ&#x3000;マウスの右クリックでｵﾌﾟｼｮﾝ設定が可能です｡</source>
        <translation>Air monitor screen: frequency domain. Right-click for options.</translation>
    </message>
    <message>
        <source>ｴｱｰﾓﾆﾀｽｸﾘｰﾝ：&#x3000;ﾀｲﾑﾄﾞﾒｲﾝ&#x3000;マウスの右クリックでｵﾌﾟｼｮﾝ設定が可能です｡</source>
        <translation>Air monitor screen: time domain. Right-click for options.</translation>
    </message>
    <message>
        <source>受信ﾚﾍﾞﾙ[dBm]</source>
        <translation>Received level [dBm]</translation>
    </message>
    <message>
        <source>ﾁｬﾝﾈﾙ</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ</source>
        <translation>Sampling point</translation>
    </message>
</context>
<context>
    <name>AirMonitorPage</name>
    <message>
        <source>周波数領域測定</source>
        <translation>Frequency domain</translation>
    </message>
    <message>
        <source>時間領域測定</source>
        <translation>Time domain</translation>
    </message>
</context>
<context>
    <name>ConversionError</name>
    <message>
        <source>&apos;%1&apos; は有効な整数値ではありません。</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
</context>
<context>
    <name>FreqControls</name>
    <message>
        <source> ﾃｽﾄ局 </source>
        <translation> Test station </translation>
    </message>
    <message>
        <source>発信局</source>
        <translation>This station</translation>
    </message>
    <message>
        <source>目的局</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄﾁｬﾝﾈﾙ</source>
        <translation>Start channel</translation>
    </message>
    <message>
        <source>ｴﾝﾄﾞﾁｬﾝﾈﾙ</source>
        <translation>End channel</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸ値表示</source>
        <translation>Peak hold</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸ消去</source>
        <translation>Clear peaks</translation>
    </message>
</context>
<context>
    <name>FreqScan</name>
    <message>
        <source>ｽﾀｰﾄﾁｬﾝﾈﾙはｴﾝﾄﾞﾁｬﾝﾈﾙよりも小さい番号を入れて下さい｡</source>
        <translation>Enter a start channel lower than the end channel.</translation>
    </message>
    <message>
        <source>ｴﾝﾄﾞﾁｬﾝﾈﾙはｽﾀｰﾄﾁｬﾝﾈﾙよりも大きい番号を入れて下さい｡</source>
        <translation>Enter an end channel higher than the start channel.</translation>
    </message>
</context>
<context>
    <name>GraphFile</name>
    <message>
        <source>ﾁｬﾝﾈﾙ %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾙ %1</source>
        <translation>Sample %1</translation>
    </message>
    <message>
        <source>グラフデータファイル &quot;%1&quot; の [%2] %3: %4</source>
        <translation>Graph data file &quot;%1&quot;, [%2] %3: %4</translation>
    </message>
    <message>
        <source>%1 は 0～%2 の範囲外です。</source>
        <translation>%1 is outside the range 0 to %2.</translation>
    </message>
    <message>
        <source>%1 の値 &apos;%2&apos; は2桁の16進数ではありません。</source>
        <translation>%1: &apos;%2&apos; is not a two-digit hexadecimal value.</translation>
    </message>
    <message>
        <source>%1 を読み込めません。</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>%1 はﾓﾃﾞﾙ一覧の位置ではありません。</source>
        <translation>%1 is not a position in the model list.</translation>
    </message>
</context>
<context>
    <name>GraphInfoPanel</name>
    <message>
        <source>ﾃﾞｰﾀ保存のためのﾌｧｲﾙ名を入力して下さい｡</source>
        <translation>Enter the file name for saving the data.</translation>
    </message>
    <message>
        <source>ｸﾘｯｸすると日付と時間が表示されます｡</source>
        <translation>Click to fill in the date and time.</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰﾒﾓ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>ﾀﾞﾌﾞﾙｸﾘｯｸでﾃﾞｰﾀを消去します｡</source>
        <translation>Double-click to clear.</translation>
    </message>
    <message>
        <source>日付・時間</source>
        <translation>Date/time</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰﾒﾓ消去</source>
        <translation>Clear memo</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰﾒﾓを消去します｡</source>
        <translation>Clears the user memo.</translation>
    </message>
    <message>
        <source>日付・時間取得</source>
        <translation>Get date/time</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名消去</source>
        <translation>Clear name</translation>
    </message>
    <message>
        <source>書込み</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>設定したﾒﾓをｸﾞﾗﾌ内に書き込みます。</source>
        <translation>Writes the memo into the graph.</translation>
    </message>
</context>
<context>
    <name>GraphPopupMenu</name>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存</source>
        <translation>Save graph as image file</translation>
    </message>
    <message>
        <source>ｲﾒｰｼﾞﾋﾞｭｰｱ</source>
        <translation>Image viewer</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾃﾞｰﾀ保存</source>
        <translation>Save graph data</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾃﾞｰﾀ読込</source>
        <translation>Load graph data</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ印刷</source>
        <translation>Print graph</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｱｳﾄ</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｲﾝ</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑ取消</source>
        <translation>Undo zoom</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ外観</source>
        <translation>Graph view</translation>
    </message>
    <message>
        <source>ﾉｰﾏﾙ</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ﾊﾞｰｽﾀｲﾙ</source>
        <translation>Bar style</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>ｾﾝﾀｰﾗｲﾝ表示</source>
        <translation>Show centre line</translation>
    </message>
    <message>
        <source>ｱﾅﾗｲｽﾞﾗｲﾝ表示</source>
        <translation>Show analysis lines</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>ﾁｬﾝﾈﾙ調査</source>
        <translation>Channel survey</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ｲﾒｰｼﾞﾋﾞｭｰｱ</source>
        <translation>Image viewer</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ｾｯﾃｨﾝｸﾞ</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄ</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾄ自動再接続</source>
        <translation>Reconnect port automatically</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く</source>
        <translation>Open Help folder</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>MeasurementControls</name>
    <message>
        <source>スタート</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ストップ</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>閾値調整</source>
        <translation>Threshold</translation>
    </message>
</context>
<context>
    <name>MeasurementHandlers</name>
    <message>
        <source>ｺﾏﾝﾄﾞﾓｰﾄﾞに切り替えて下さい</source>
        <translation>Switch to command mode.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。</source>
        <translation>The language is saved. It takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>TimeControls</name>
    <message>
        <source>測定するﾁｬﾝﾈﾙを選んで下さい｡</source>
        <translation>Choose the channel to measure.</translation>
    </message>
    <message>
        <source>測定ﾁｬﾝﾈﾙ</source>
        <translation>Measuring channel</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ数を最小10、最大5000</source>
        <translation>Number of sampling points: 10 to 5000</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ数</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ時間を設定します｡最小100ms</source>
        <translation>Sets the sampling time, at least 100 ms.</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ時間</source>
        <translation>Sampling time</translation>
    </message>
    <message>
        <source> 測定ﾓｰﾄﾞ </source>
        <translation> Mode </translation>
    </message>
    <message>
        <source>ﾘﾋﾟｰﾄ</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>ﾜﾝｼｮｯﾄ</source>
        <translation>One shot</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ / F9</source>
        <translation>One step / F9</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>ｴﾘｱﾗｲﾝ</source>
        <translation>Area lines</translation>
    </message>
</context>
</TS>
