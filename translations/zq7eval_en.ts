<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>PictureArea</name>
    <message>
        <source>ｽｸﾘｰﾝをｸﾘｯｸするとﾌｫﾙﾀﾞを開き、ｲﾒｰｼﾞﾃﾞｰﾀを選択する事が出来ます｡</source>
        <translation>Click the picture area to open the folder and choose an image file.</translation>
    </message>
</context>
<context>
    <name>SurveyCharts</name>
    <message>
        <source>ﾁｬﾝﾈﾙ</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>ｽｲｰﾌﾟ前(上が最新)</source>
        <translation>Sweeps ago (newest on top)</translation>
    </message>
    <message>
        <source>占有率[%]</source>
        <translation>Occupancy [%]</translation>
    </message>
    <message>
        <source>占有率: 閾値以上だったｽｲｰﾌﾟの割合</source>
        <translation>Occupancy: share of sweeps at or above the threshold</translation>
    </message>
    <message>
        <source>緑の▲と緑のﾊﾞｰ: 静かなﾁｬﾝﾈﾙ(上位%1)</source>
        <translation>Green ▲ and green bars: the %1 quietest channels</translation>
    </message>
    <message>
        <source>受信ﾚﾍﾞﾙ[dBm]</source>
        <translation>Receive level [dBm]</translation>
    </message>
    <message>
        <source>最大値(灰)  90%値(橙)  平均値(青)</source>
        <translation>Maximum (grey)  90th percentile (orange)  Mean (blue)</translation>
    </message>
    <message>
        <source>&lt; ﾁｬﾝﾈﾙ調査 &gt;   Model name: %1   閾値: %2 dBm</source>
        <translation>&lt; Channel survey &gt;   Model name: %1   Threshold: %2 dBm</translation>
    </message>
    <message>
        <source>開始: %1   経過: %2</source>
        <translation>Start: %1   Elapsed: %2</translation>
    </message>
    <message>
        <source>ｽｲｰﾌﾟ数: %1   測定局: %2</source>
        <translation>Sweeps: %1   Station: %2</translation>
    </message>
</context>
<context>
    <name>SurveyRecorder</name>
    <message>
        <source>目的局</source>
        <translation>Destination station</translation>
    </message>
    <message>
        <source>発信局</source>
        <translation>This station</translation>
    </message>
</context>
<context>
    <name>SurveyWindow</name>
    <message>
        <source>ﾁｬﾝﾈﾙ調査</source>
        <translation>Channel survey</translation>
    </message>
    <message>
        <source> 調査情報 </source>
        <translation> Survey details </translation>
    </message>
    <message>
        <source>開始時刻</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>経過時間</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>調査の開始から、記録中は現在まで、停止中は最後のｽｲｰﾌﾟまでの時間</source>
        <translation>Time from the start of the survey to now while recording, or to the last sweep when stopped</translation>
    </message>
    <message>
        <source>ｽｲｰﾌﾟ数</source>
        <translation>Sweeps</translation>
    </message>
    <message>
        <source>ﾓﾃﾞﾙ</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>ﾃｽﾄ局</source>
        <translation>Test station</translation>
    </message>
    <message>
        <source>閾値</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source> 静かなﾁｬﾝﾈﾙ </source>
        <translation> Quiet channels </translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>周波数
[MHz]</source>
        <translation>Freq.
[MHz]</translation>
    </message>
    <message>
        <source>占有率
[%]</source>
        <translation>Occupied
[%]</translation>
    </message>
    <message>
        <source>90%値
[dBm]</source>
        <translation>90th pct.
[dBm]</translation>
    </message>
    <message>
        <source>平均
[dBm]</source>
        <translation>Mean
[dBm]</translation>
    </message>
    <message>
        <source>最大
[dBm]</source>
        <translation>Max.
[dBm]</translation>
    </message>
    <message>
        <source>ｸﾘｱ</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ｽｲｰﾌﾟCSV保存</source>
        <translation>Save sweeps as CSV</translation>
    </message>
    <message>
        <source>集計CSV保存</source>
        <translation>Save summary as CSV</translation>
    </message>
    <message>
        <source>PNG保存</source>
        <translation>Save graphs as PNG</translation>
    </message>
    <message>
        <source>  (開始から現在まで、記録中)</source>
        <translation>  (start to now, recording)</translation>
    </message>
    <message>
        <source>  (開始から最後のｽｲｰﾌﾟまで)</source>
        <translation>  (start to last sweep)</translation>
    </message>
    <message>
        <source>調査のﾃﾞｰﾀ(ｽｲｰﾌﾟ%1回分)を全て消去します。よろしいですか？</source>
        <translation>All survey data (sweeps taken: %1) will be deleted. Are you sure?</translation>
    </message>
</context>
<context>
    <name>TImageSelectForm1</name>
    <message>
        <source> ｲﾒｰｼﾞﾀｲﾌﾟ </source>
        <translation> Image type </translation>
    </message>
</context>
<context>
    <name>TImageViewForm1</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀﾌｫﾙﾀﾞを開く</source>
        <translation>Open data folder</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ    Ctrl+C</source>
        <translation>Copy to clipboard    Ctrl+C</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy to clipboard</translation>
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
    <name>TOptionBoxForm</name>
    <message>
        <source>ｸﾞﾗﾃﾞｰｼｮﾝ終了</source>
        <translation>Gradient end</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾃﾞｰｼｮﾝ開始</source>
        <translation>Gradient start</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾊﾞｰ&#x3000;ﾉｰﾏﾙ</source>
        <translation>Main bar, normal</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾊﾞｰ&#x3000;ｵｰﾊﾞｰ</source>
        <translation>Main bar, over threshold</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸﾊﾞｰ&#x3000;ﾉｰﾏﾙ</source>
        <translation>Peak bar, normal</translation>
    </message>
    <message>
        <source>閾値線</source>
        <translation>Threshold line</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾊﾞｰ&#x3000;ｱﾅﾗｲｽﾞ線</source>
        <translation>Main bar, analysis line</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸﾊﾞｰ&#x3000;ｱﾅﾗｲｽﾞ線</source>
        <translation>Peak bar, analysis line</translation>
    </message>
    <message>
        <source>ｾﾝﾀｰ線</source>
        <translation>Centre line</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>境界線</source>
        <translation>Boundary line</translation>
    </message>
    <message>
        <source>ｺﾝﾄﾛｰﾙｳｨﾝﾄﾞｳ</source>
        <translation>Control window</translation>
    </message>
    <message>
        <source>ｴｱｰﾓﾆﾀ</source>
        <translation>Air monitor</translation>
    </message>
    <message>
        <source>設定の保存</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>設定値を保存する事ができます。</source>
        <translation>Stores these settings in the settings file.</translation>
    </message>
    <message>
        <source> ｽｸﾘｰﾝの色 </source>
        <translation> Screen colours </translation>
    </message>
    <message>
        <source>背景の色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄの色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source> ｸﾘｯﾌﾟﾎﾞｰﾄﾞのｲﾒｰｼﾞﾀｲﾌﾟ </source>
        <translation> Clipboard image type </translation>
    </message>
    <message>
        <source> ｸﾞﾗﾌの色 &lt;周波数領域測定&gt; </source>
        <translation> Colours &lt;frequency domain&gt; </translation>
    </message>
    <message>
        <source> ｸﾞﾗﾌの色 &lt;時間領域測定&gt; </source>
        <translation> Colours &lt;time domain&gt; </translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Defaults</translation>
    </message>
</context>
<context>
    <name>WaterfallScale</name>
    <message>
        <source>ｳｫｰﾀｰﾌｫｰﾙの色と受信ﾚﾍﾞﾙ[dBm]</source>
        <translation>Waterfall colours and receive level [dBm]</translation>
    </message>
</context>
</TS>
