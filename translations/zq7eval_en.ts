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
        <translation>Sample</translation>
    </message>
    <message>
        <source>    Filename: </source>
        <translation>    File name: </translation>
    </message>
    <message>
        <source>User Memo: </source>
        <translation>User memo: </translation>
    </message>
    <message>
        <source>未測定</source>
        <translation>not measured</translation>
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
    <name>BoardSetupGroup</name>
    <message>
        <source>&#x3000;ボード初期化&#x3000;＆&#x3000;通信ID設定&#x3000;</source>
        <translation> Board setup and communication ID </translation>
    </message>
    <message>
        <source>ZQ-7のシリアルナンバーを入力して下さい｡</source>
        <translation>Enter the serial number of the ZQ-7.</translation>
    </message>
    <message>
        <source>通信ID（ｼﾘｱﾙﾅﾝﾊﾞｰ下8桁）</source>
        <translation>ID (last 8 serial digits)</translation>
    </message>
    <message>
        <source>Hex値</source>
        <translation>Hex value</translation>
    </message>
    <message>
        <source>①ﾕｰｻﾞID設定</source>
        <translation>① Set user ID</translation>
    </message>
    <message>
        <source>ユーザーIDをF000にします</source>
        <translation>Sets the user ID to F000.</translation>
    </message>
    <message>
        <source>②通信ID設定</source>
        <translation>② Set communication ID</translation>
    </message>
    <message>
        <source>8接点ボードを通信ID設定モードにしてからボタンを押してください</source>
        <translation>Put the 8-contact board into its ID setting mode, then press the button.</translation>
    </message>
    <message>
        <source>8接点ボード→通信ID設定モード</source>
        <translation>8-contact board → ID setting mode</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞIDﾁｪｯｸｺｰﾄﾞが設定されていません｡設定ﾌｧｲﾙの [Module] UserIDCheckCode に4桁の16進数を入れて下さい｡</source>
        <translation>The user ID check code is not set. Put four hexadecimal digits in [Module] UserIDCheckCode of the settings file.</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ZQ-7  8接点ボード</source>
        <translation>ZQ-7 8-contact board</translation>
    </message>
    <message>
        <source>ZQ-7のシリアルナンバーを入力して下さい｡</source>
        <translation>Enter the serial number of the ZQ-7.</translation>
    </message>
    <message>
        <source>（シリアルナンバー下８桁）</source>
        <translation>(last 8 serial digits)</translation>
    </message>
    <message>
        <source>Hex値</source>
        <translation>Hex value</translation>
    </message>
</context>
<context>
    <name>ConsolePage</name>
    <message>
        <source> ｽｸﾘｰﾝﾓｰﾄﾞ  </source>
        <translation> Screen mode  </translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝをText表示かHexｺｰﾄﾞ表示にします。</source>
        <translation>Shows the screen as text or as hexadecimal codes.</translation>
    </message>
    <message>
        <source>ﾗｲﾝ数</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝのﾗｲﾝ数を表示します。</source>
        <translation>Number of lines on the screen.</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ数</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝのﾃﾞｰﾀ量を表示します。</source>
        <translation>Number of characters on the screen.</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｴﾝﾄﾞ</source>
        <translation>Go to end</translation>
    </message>
    <message>
        <source>ｷｬﾚｯﾄをｽｸﾘｰﾝの最後に移動します。</source>
        <translation>Moves the caret to the end of the screen.</translation>
    </message>
    <message>
        <source>ｺｰﾄﾞ表示</source>
        <translation>Show codes</translation>
    </message>
    <message>
        <source>ﾎﾞﾀﾝを押している間、ｽｸﾘｰﾝに表示されているｷｬﾗｸﾀｰをｺｰﾄﾞ表示します。</source>
        <translation>While the button is held down, the screen shows its characters as hex codes.</translation>
    </message>
    <message>
        <source> ｽｸﾘｰﾝ消去 / F7  </source>
        <translation> Clear screen / F7  </translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝを消去します。</source>
        <translation>Clears the screen.</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝ：&#x3000;発行するｺﾏﾝﾄﾞを表示、入力します。</source>
        <translation>Input line: type the command to send here.</translation>
    </message>
    <message>
        <source> 送信 / F9</source>
        <translation> Send / F9</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀ送信ﾎﾞﾀﾝ：&#x3000;ｺﾏﾝﾄﾞやﾃﾞｰﾀをZQ-7に送信します。</source>
        <translation>Send button: sends commands and data to the ZQ-7.</translation>
    </message>
    <message>
        <source>  ｲﾝﾌﾟｯﾄﾗｲﾝ消去&#x3000;F8/Shift F8</source>
        <translation>Clear input line / F8, Shift+F8</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝを消去します｡全消去はShift+F8ｷｰ</source>
        <translation>Clears the input line. Shift+F8 clears its history too.</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝのﾃﾞｰﾀ数を表示します｡</source>
        <translation>Number of characters in the input line.</translation>
    </message>
    <message>
        <source>16進ﾃﾞｰﾀ送信</source>
        <translation>Send hex data</translation>
    </message>
    <message>
        <source>ﾘﾝｸID確認</source>
        <translation>Check link IDs</translation>
    </message>
    <message>
        <source>対&#x3000;入力ボード通信</source>
        <translation>Input board…</translation>
    </message>
    <message>
        <source>対&#x3000;出力ボード通信</source>
        <translation>Output board…</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝの文字を全て選択</source>
        <translation>Select &amp;all screen text</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝ消去</source>
        <translation>Clear &amp;screen</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝ消去</source>
        <translation>Clear &amp;input line</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝ全消去</source>
        <translation>Clear input line and &amp;history</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Sen&amp;d</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄ設定</source>
        <translation>&amp;Font…</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｶﾗｰ</source>
        <translation>Screen c&amp;olour…</translation>
    </message>
</context>
<context>
    <name>ConsoleScreen</name>
    <message>
        <source>ｺﾏﾝﾄﾞやﾚｼｰﾌﾞﾚｽﾎﾟﾝｽを表示します。ｺﾋﾟｰや印刷ができます。</source>
        <translation>Shows the commands sent and the responses received. They can be copied and printed.</translation>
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
    <name>DeliveredTexts</name>
    <message>
        <source>ZQ-7&#x3000;8接点ボード評価ﾌﾟﾛｸﾞﾗﾑ</source>
        <translation>ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>ZQ-7 8接点ボード評価ﾌﾟﾛｸﾞﾗﾑ</source>
        <translation>ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>ZQ-7 無線データモジュール評価用</source>
        <translation>For evaluating the ZQ-7 radio data module</translation>
    </message>
    <message>
        <source>対応ボード : 8接点入力 / 8接点出力</source>
        <translation>Boards: 8-contact input / 8-contact output</translation>
    </message>
    <message>
        <source>最新情報は下記ホームページをご覧下さい。</source>
        <translation>For the latest information, see the website below.</translation>
    </message>
    <message>
        <source>ご質問はお買い上げの販売店へお問い合わせ下さい。</source>
        <translation>For questions, please contact the dealer you bought it from.</translation>
    </message>
    <message>
        <source>本ソフトウェアは評価専用です。</source>
        <translation>This software is for evaluation only.</translation>
    </message>
</context>
<context>
    <name>FreqControls</name>
    <message>
        <source> ﾃｽﾄ局 </source>
        <translation> Measuring station </translation>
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
        <translation>Show peaks</translation>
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
        <translation>The start channel must not be above the end channel.</translation>
    </message>
    <message>
        <source>ｴﾝﾄﾞﾁｬﾝﾈﾙはｽﾀｰﾄﾁｬﾝﾈﾙよりも大きい番号を入れて下さい｡</source>
        <translation>The end channel must not be below the start channel.</translation>
    </message>
    <message>
        <source>&gt;Noise level: %1dBm</source>
        <translation>&gt;Noise level: %1 dBm</translation>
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
    <name>GraphFileHandlers</name>
    <message>
        <source>AirMonitor files (*.AMF)</source>
        <translation>Air monitor files (*.AMF)</translation>
    </message>
    <message>
        <source>AirMonitor files (*.AMT)</source>
        <translation>Air monitor files (*.AMT)</translation>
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
        <translation>User memo</translation>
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
        <translation>Clear user memo</translation>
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
        <translation>Clear file name</translation>
    </message>
    <message>
        <source>書込み</source>
        <translation>Apply to graph</translation>
    </message>
    <message>
        <source>設定したﾒﾓをｸﾞﾗﾌ内に書き込みます。</source>
        <translation>Writes the user memo, file name and date into the graph title.</translation>
    </message>
</context>
<context>
    <name>GraphPictures</name>
    <message>
        <source>Graph save as EMF</source>
        <translation>Save graph as EMF</translation>
    </message>
    <message>
        <source>AirMonitor EMF files (*.emf)</source>
        <translation>Air monitor EMF files (*.emf)</translation>
    </message>
    <message>
        <source>Graph save as WMF</source>
        <translation>Save graph as WMF</translation>
    </message>
    <message>
        <source>AirMonitor WMF files (*.wmf)</source>
        <translation>Air monitor WMF files (*.wmf)</translation>
    </message>
    <message>
        <source>Graph save as BMP</source>
        <translation>Save graph as BMP</translation>
    </message>
    <message>
        <source>AirMonitor BMP files (*.bmp)</source>
        <translation>Air monitor BMP files (*.bmp)</translation>
    </message>
    <message>
        <source>Graph save as JPEG</source>
        <translation>Save graph as JPEG</translation>
    </message>
    <message>
        <source>AirMonitor JPEG files (*.jpg)</source>
        <translation>Air monitor JPEG files (*.jpg)</translation>
    </message>
</context>
<context>
    <name>GraphPopupMenu</name>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌを画像ﾌｧｲﾙとして保存</source>
        <translation>Save graph as ima&amp;ge file…</translation>
    </message>
    <message>
        <source>ｲﾒｰｼﾞﾋﾞｭｰｱ</source>
        <translation>Image &amp;viewer…</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾃﾞｰﾀ保存</source>
        <translation>&amp;Save graph data…</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌﾃﾞｰﾀ読込</source>
        <translation>&amp;Load graph data…</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ印刷</source>
        <translation>&amp;Print graph…</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｱｳﾄ</source>
        <translation>Zoom o&amp;ut</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑｲﾝ</source>
        <translation>&amp;Zoom in</translation>
    </message>
    <message>
        <source>ｽﾞｰﾑ取消</source>
        <translation>&amp;Reset zoom</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ外観</source>
        <translation>Graph vie&amp;w</translation>
    </message>
    <message>
        <source>ﾉｰﾏﾙ</source>
        <translation>&amp;2D</translation>
    </message>
    <message>
        <source>ﾊﾞｰｽﾀｲﾙ</source>
        <translation>Progress &amp;bar style</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>ｾﾝﾀｰﾗｲﾝ表示</source>
        <translation>Show ce&amp;ntre line</translation>
    </message>
    <message>
        <source>ｱﾅﾗｲｽﾞﾗｲﾝ表示</source>
        <translation>Show &amp;marker lines</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ</source>
        <translation>Single s&amp;tep</translation>
    </message>
    <message>
        <source>ﾁｬﾝﾈﾙ調査</source>
        <translation>C&amp;hannel survey…</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>&amp;LED</translation>
    </message>
</context>
<context>
    <name>HexKeyRules</name>
    <message>
        <source>%1列目のHEX &quot;%2&quot; は16進数ではありません。</source>
        <translation>The HEX value &quot;%2&quot; in column %1 is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は有効な数値ではありません。</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は1バイトの文字ではありません。</source>
        <translation>&quot;%1&quot; is not a single-byte character.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 を読み込めません。</source>
        <translation>Cannot read %1.</translation>
    </message>
    <message>
        <source>%1 に書き込めません。</source>
        <translation>Cannot write to %1.</translation>
    </message>
    <message>
        <source>%1 は通常のファイルではありません。</source>
        <translation>%1 is not a regular file.</translation>
    </message>
</context>
<context>
    <name>LineErrors</name>
    <message>
        <source>ﾌﾚｰﾐﾝｸﾞｴﾗｰが発生しました。</source>
        <translation>A framing error occurred.</translation>
    </message>
    <message>
        <source>ﾊﾟﾘﾃｨｴﾗｰが発生しました。</source>
        <translation>A parity error occurred.</translation>
    </message>
    <message>
        <source>ｵｰﾊﾞｰﾗﾝｴﾗｰが発生しました。</source>
        <translation>An overrun error occurred.</translation>
    </message>
    <message>
        <source>ﾊｰﾄﾞｳｪｱがﾌﾞﾚｰｸ状態を検知しました。</source>
        <translation>The hardware detected a break condition.</translation>
    </message>
    <message>
        <source>I/O ｴﾗｰが発生しました。</source>
        <translation>An I/O error occurred.</translation>
    </message>
    <message>
        <source>要求したﾓｰﾄﾞはｻﾎﾟｰﾄしていません。</source>
        <translation>The requested mode is not supported.</translation>
    </message>
    <message>
        <source>入力ﾊﾞｯﾌｧがｵｰﾊﾞｰﾌﾛｰしました。</source>
        <translation>The input buffer overflowed.</translation>
    </message>
    <message>
        <source>出力ﾊﾞｯﾌｧが一杯です。</source>
        <translation>The output buffer is full.</translation>
    </message>
</context>
<context>
    <name>LinkTestChart</name>
    <message>
        <source>往復時間 (ms)</source>
        <translation>Round trip (ms)</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾘﾝｸﾞ</source>
        <translation>Poll</translation>
    </message>
    <message>
        <source>ﾘﾝｸﾃｽﾄ</source>
        <translation>Link test</translation>
    </message>
    <message>
        <source>ﾚﾍﾞﾙ (dBm)</source>
        <translation>Level (dBm)</translation>
    </message>
</context>
<context>
    <name>LinkTestWindow</name>
    <message>
        <source>ZQ-7  ﾘﾝｸﾃｽﾄ</source>
        <translation>ZQ-7  Link test</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>&#x3000;通信ID指定&#x3000;</source>
        <translation> Communication ID </translation>
    </message>
    <message>
        <source>ZQ-7のシリアルナンバーを入力して下さい｡</source>
        <translation>Enter the serial number of the ZQ-7.</translation>
    </message>
    <message>
        <source>（シリアルナンバー下８桁）</source>
        <translation>(last 8 serial digits)</translation>
    </message>
    <message>
        <source>Hex値</source>
        <translation>Hex value</translation>
    </message>
    <message>
        <source>停止まで</source>
        <translation>Until stopped</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾘﾝｸﾞ前にﾉｲｽﾞﾚﾍﾞﾙ測定 (@RA)</source>
        <translation>Measure the noise level before each poll (@RA)</translation>
    </message>
    <message>
        <source>&#x3000;ﾃｽﾄ条件&#x3000;</source>
        <translation> Test conditions </translation>
    </message>
    <message>
        <source>ﾎﾟｰﾘﾝｸﾞ間隔 (ms)</source>
        <translation>Poll interval (ms)</translation>
    </message>
    <message>
        <source>応答待ち時間 (ms)</source>
        <translation>Answer window (ms)</translation>
    </message>
    <message>
        <source>回数</source>
        <translation>Polls</translation>
    </message>
    <message>
        <source>ｽﾀｰﾄ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ｽﾄｯﾌﾟ</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>CSV保存</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>画像保存</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄが開いていません。ﾎﾟｰﾄを開いてからｽﾀｰﾄして下さい。</source>
        <translation>The COM port is not open. Open the port, then start.</translation>
    </message>
    <message>
        <source>測定中</source>
        <translation>Measuring</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>停止しました</source>
        <translation>Stopped by the user</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄが閉じたので停止しました</source>
        <translation>Stopped: the COM port closed</translation>
    </message>
    <message>
        <source>送信 %1&#x3000;応答 %2&#x3000;無応答 %3&#x3000;遅延応答 %4
成功率 %5 %&#x3000;(直近%6回 %7 %)
往復時間 (ms)&#x3000;最小 %8&#x3000;中央値 %9&#x3000;95%ﾀｲﾙ %10&#x3000;最大 %11</source>
        <translation>Sent %1   answered %2   lost %3   late %4
Success %5 %   (last %6: %7 %)
Round trip (ms)   min %8   median %9   95th percentile %10   max %11</translation>
    </message>
    <message>
        <source>ﾘﾝｸﾃｽﾄのCSV保存</source>
        <translation>Save the link test as CSV</translation>
    </message>
    <message>
        <source>CSVﾌｧｲﾙ (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>ﾌｧｲﾙ</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ｲﾒｰｼﾞﾋﾞｭｰｱ</source>
        <translation>&amp;Image viewer…</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ｾｯﾃｨﾝｸﾞ</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄ</source>
        <translation>&amp;COM port settings…</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾄ自動再接続</source>
        <translation>&amp;Reconnect port automatically</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ</source>
        <translation>&amp;Options…</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟﾌｫﾙﾀﾞｰを開く</source>
        <translation>Open &amp;Help folder</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ</source>
        <translation>&amp;About…</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>ﾘﾝｸﾃｽﾄ</source>
        <translation>&amp;Link test…</translation>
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
        <translation>Switch the module to command mode first.</translation>
    </message>
</context>
<context>
    <name>ModuleLink</name>
    <message>
        <source>受信中にｴﾗｰが発生しました。ﾌﾟﾛｸﾞﾗﾑを終了します。</source>
        <translation>A receive error occurred. The program will now close.</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄが閉じているので、次のｺﾏﾝﾄﾞは送信しませんでした: %1</source>
        <translation>The COM port is closed, so this command was not sent: %1</translation>
    </message>
    <message>
        <source>このﾎﾟｰﾄは制御線の状態を報告しません。DSR と CTS はｵﾝとみなします。</source>
        <translation>This port does not report its modem control lines; DSR and CTS are assumed to be on.</translation>
    </message>
    <message>
        <source>%1 の応答がありません。次のｺﾏﾝﾄﾞへ進みます。</source>
        <translation>No reply to %1; continuing with the next command.</translation>
    </message>
    <message>
        <source>&gt;Can not transmit the data.</source>
        <translation>&gt;Cannot transmit the data.</translation>
    </message>
</context>
<context>
    <name>OpenProblem</name>
    <message>
        <source>原因: %1 を開く権限がありません。ﾕｰｻﾞｰを &quot;%2&quot; ｸﾞﾙｰﾌﾟに加え(sudo usermod -aG %2 $USER)、ﾛｸﾞｲﾝし直して下さい。</source>
        <translation>Cause: no permission to open %1. Add the user to the &quot;%2&quot; group (sudo usermod -aG %2 $USER), then log in again.</translation>
    </message>
    <message>
        <source>原因: %1 を開く権限がありません。ﾃﾞﾊﾞｲｽの読み書きの権限を確認して下さい。</source>
        <translation>Cause: no permission to open %1. Check the read and write permissions of the device.</translation>
    </message>
    <message>
        <source>原因: %1 は他のﾌﾟﾛｸﾞﾗﾑが使用中です。そのﾌﾟﾛｸﾞﾗﾑを終了してから開き直して下さい。</source>
        <translation>Cause: %1 is in use by another program. Close that program, then open the port again.</translation>
    </message>
</context>
<context>
    <name>PageControl</name>
    <message>
        <source>ｺﾝﾄﾛｰﾙ&amp;&amp;ﾃｽﾄ  </source>
        <translation>Control &amp;&amp; test</translation>
    </message>
    <message>
        <source> ｴｱｰﾓﾆﾀ  </source>
        <translation>Air monitor</translation>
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
    <name>PortGroup</name>
    <message>
        <source>%1信号線の状態</source>
        <translation>%1 line state</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄの状態</source>
        <translation>COM port state</translation>
    </message>
    <message>
        <source>ｾｯﾄ</source>
        <translation>Setup…</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄを開く事が出来ません。ﾊﾟﾗﾒｰﾀをﾁｪｯｸして下さい。</source>
        <translation>Cannot open the COM port. Check the parameters.</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾄを開く事が出来ません。ﾊｰﾄﾞｳｪｱをﾁｪｯｸして下さい｡</source>
        <translation>Cannot open the port. Check the hardware.</translation>
    </message>
    <message>
        <source>ｴﾗｰが発生したのでﾌﾟﾛｸﾞﾗﾑを終了します。接続を確認して下さい。</source>
        <translation>An error occurred. The program will now close. Check the connection.</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄの接続が切れました。ﾎﾟｰﾄを閉じ、ﾃﾞﾊﾞｲｽが戻るのを待ちます。</source>
        <translation>COM port connection lost. Port closed; waiting for the device to return.</translation>
    </message>
    <message>
        <source>ﾃﾞﾊﾞｲｽが戻ったのでCOMﾎﾟｰﾄを開き直しました。</source>
        <translation>Device is back; COM port reopened.</translation>
    </message>
    <message>
        <source>%1 ﾎﾟｰﾄ</source>
        <translation>%1 port</translation>
    </message>
</context>
<context>
    <name>ReadVersionData</name>
    <message>
        <source>指定されたリソースの種類がイメージ ファイルに見つかりません。</source>
        <translation>The version information (resource type) was not found in the program file.</translation>
    </message>
    <message>
        <source>指定されたリソース名がイメージ ファイルに見つかりません。</source>
        <translation>The version information (resource name) was not found in the program file.</translation>
    </message>
</context>
<context>
    <name>ResponseParser</name>
    <message>
        <source>Response &gt; %1</source>
        <translation>Response: %1</translation>
    </message>
    <message>
        <source>Value &gt; %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Value &gt; $%1h ( %2 )</source>
        <translation>Value: %1h (%2)</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source> ﾈｯﾄﾜｰｸｴﾗｰが発生しました!! </source>
        <translation> A network error occurred. </translation>
    </message>
    <message>
        <source> ｱﾌﾟﾘｹｰｼｮﾝを終了します｡ </source>
        <translation> The program will now close. </translation>
    </message>
</context>
<context>
    <name>SettingCommandPanel</name>
    <message>
        <source>ユーザIDは固定値F000番です。</source>
        <translation>The user ID is fixed at F000.</translation>
    </message>
    <message>
        <source>①ユーザID</source>
        <translation>① User ID</translation>
    </message>
    <message>
        <source>②グループID</source>
        <translation>② Group ID</translation>
    </message>
    <message>
        <source>③機器ID</source>
        <translation>③ Equipment ID</translation>
    </message>
    <message>
        <source>④目的局ID</source>
        <translation>④ Destination ID</translation>
    </message>
    <message>
        <source>⑤チャンネル</source>
        <translation>⑤ Channel</translation>
    </message>
    <message>
        <source>コマンド送信</source>
        <translation>Send command</translation>
    </message>
    <message>
        <source>設定コマンド</source>
        <translation>Setting command</translation>
    </message>
    <message>
        <source>※①~⑤に設定値入れ、ボタンを押してからコマンド送信して下さい。</source>
        <translation>For each of ① to ⑤: enter the value, press its button, then press Send command.</translation>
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
        <translation>Received level [dBm]</translation>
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
        <translation>Sweeps: %1   Measuring station: %2</translation>
    </message>
</context>
<context>
    <name>SurveyRecorder</name>
    <message>
        <source>目的局</source>
        <translation>Destination</translation>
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
        <translation>Measuring station</translation>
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
        <translation>Occupancy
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
        <translation>Delete all survey data (%1 sweeps)?</translation>
    </message>
    <message>
        <source>Survey sweeps save as CSV</source>
        <translation>Save survey sweeps as CSV</translation>
    </message>
    <message>
        <source>Channel survey CSV files (*.csv)</source>
        <translation>Channel survey CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Survey summary save as CSV</source>
        <translation>Save survey summary as CSV</translation>
    </message>
    <message>
        <source>Survey graphs save as PNG</source>
        <translation>Save survey graphs as PNG</translation>
    </message>
    <message>
        <source>Channel survey PNG files (*.png)</source>
        <translation>Channel survey PNG files (*.png)</translation>
    </message>
</context>
<context>
    <name>TCaution1Form</name>
    <message>
        <source>注意&#x3000;！！</source>
        <translation>Caution!</translation>
    </message>
    <message>
        <source>開始する時は必ずｹｰﾌﾞﾙを接続し、機器の電源を入れて下さい。</source>
        <translation>Before you start, connect the cable and switch the device on.</translation>
    </message>
    <message>
        <source>また、最初にﾓﾃﾞﾙを選んでからCOMﾎﾟｰﾄを開いて下さい｡</source>
        <translation>Choose the model first, then open the COM port.</translation>
    </message>
    <message>
        <source>終了する時は、必ずCOMﾎﾟｰﾄを閉じてから電源を切って下さい。</source>
        <translation>When you finish, always close the COM port before switching the power off.</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Place of destination : </source>
        <translation>Region: </translation>
    </message>
</context>
<context>
    <name>TComSetDlg</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>COM port setup dialog</source>
        <translation>COM port settings</translation>
    </message>
    <message>
        <source>Edit enable</source>
        <translation>Allow changes</translation>
    </message>
    <message>
        <source>Save parameter</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Saved to initial setting file.</source>
        <translation>Saved to the settings file.</translation>
    </message>
</context>
<context>
    <name>TConversionForm1</name>
    <message>
        <source>ﾊﾞｲﾅﾘ-表示します。</source>
        <translation>Shows the value in binary.</translation>
    </message>
</context>
<context>
    <name>THexKeyForm1</name>
    <message>
        <source>10進または16進で指定して下さい｡</source>
        <translation>Enter the code in decimal or hexadecimal.</translation>
    </message>
    <message>
        <source>バイナリーコード送信フォーム</source>
        <translation>Send hex data</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>ｸﾘｱ</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>セット</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>00セット</source>
        <translation>Set 00</translation>
    </message>
    <message>
        <source> 入力 ﾓｰﾄﾞ </source>
        <translation> Input mode </translation>
    </message>
    <message>
        <source>数値指定ﾓｰﾄﾞを10進あるいは16進に切り替えます｡</source>
        <translation>Switches number entry between decimal and hexadecimal.</translation>
    </message>
    <message>
        <source>セルブランク</source>
        <translation>Clear cell</translation>
    </message>
    <message>
        <source>全セルブランク</source>
        <translation>Clear all cells</translation>
    </message>
    <message>
        <source>データ送信</source>
        <translation>Send data</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ASCII文字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>16進コード</source>
        <translation>Hex code</translation>
    </message>
</context>
<context>
    <name>TIPSettingForm1</name>
    <message>
        <source> TCP/IP ｱﾄﾞﾚｽ設定 </source>
        <translation> TCP/IP address settings </translation>
    </message>
    <message>
        <source>IPｱﾄﾞﾚｽを入力します。使用ｱﾄﾞﾚｽはﾈｯﾄﾜｰｸ管理者に相談してください｡</source>
        <translation>Enter the IP address. Ask your network administrator which address to use.</translation>
    </message>
    <message>
        <source>( 例 : 192.168.0.100 )</source>
        <translation>(e.g. 192.168.0.100)</translation>
    </message>
    <message>
        <source>ﾘﾓｰﾄIPｱﾄﾞﾚｽ</source>
        <translation>Remote IP address</translation>
    </message>
    <message>
        <source>ﾎﾟｰﾄﾅﾝﾊﾞｰ （固定）</source>
        <translation>Port number (fixed)</translation>
    </message>
    <message>
        <source>設定値保存</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>設定値を保存します。次回立上げ時に採用されます。</source>
        <translation>Saves the settings. They are used from the next start.</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Just moment </source>
        <translation> Please wait </translation>
    </message>
    <message>
        <source> Try connect now </source>
        <translation> Connecting… </translation>
    </message>
</context>
<context>
    <name>TImageSelectForm1</name>
    <message>
        <source> ｲﾒｰｼﾞﾀｲﾌﾟ </source>
        <translation> Image type </translation>
    </message>
    <message>
        <source>  Image type</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Open image…</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ    Ctrl+C</source>
        <translation>Copy to clipboard    Ctrl+C</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>&amp;Copy to clipboard</translation>
    </message>
    <message>
        <source>Air monitor image viewer</source>
        <translation>Air monitor image viewer</translation>
    </message>
    <message>
        <source>Imagefiles (*.emf, *.wmf, *.bmp, *.jpg)</source>
        <translation>Image files (*.emf *.wmf *.bmp *.jpg)</translation>
    </message>
</context>
<context>
    <name>TIn8BoardForm</name>
    <message>
        <source>ZQ-7  8接点ボード&#x3000;評価プログラム</source>
        <translation>ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>対&#x3000;入力ボード通信</source>
        <translation>Input board communication</translation>
    </message>
    <message>
        <source>&#x3000;通信ID指定&#x3000;</source>
        <translation> Communication ID </translation>
    </message>
    <message>
        <source>ボードのEIと同じにしてください。</source>
        <translation>Make it the same as the board&apos;s EI.</translation>
    </message>
    <message>
        <source>ボードのDIと同じにしてください。</source>
        <translation>Make it the same as the board&apos;s DI.</translation>
    </message>
    <message>
        <source>ボードと同じチャンネルにしてください。</source>
        <translation>Use the same channel as the board.</translation>
    </message>
    <message>
        <source>ポーリング通信</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>連続受信</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>ボーリング通信</source>
        <translation>Poll</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>受信データ</source>
        <translation>Received data</translation>
    </message>
    <message>
        <source>ﾘﾝｸﾃｽﾄ</source>
        <translation>Link test…</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。</source>
        <translation>The language is saved. It takes effect the next time the program starts.</translation>
    </message>
    <message>
        <source>アイコンファイル &quot;%1&quot; を読み込めません。</source>
        <translation>Cannot read the icon file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>     ZQ-7&#x3000;8接点ボード&#x3000;評価プログラム</source>
        <translation>ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>ﾓﾃﾞﾙ名を選んで下さい。</source>
        <translation>Select a model</translation>
    </message>
    <message>
        <source>設定ﾌｧｲﾙの [Link] ReplyTimeout=%1 は使えません。0 (無制限) か %2 以上の値にして下さい。応答は %3 ms 待ちます。</source>
        <translation>[Link] ReplyTimeout=%1 in the settings file cannot be used. Set 0 (no limit) or a value of %2 or more. Answers are waited for %3 ms.</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟを開けませんでした。ﾍﾙﾌﾟは次の場所にあります。
%1</source>
        <translation>The help could not be opened. It is here:
%1</translation>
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
        <translation>Level</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾊﾞｰ&#x3000;ｵｰﾊﾞｰ</source>
        <translation>Level ≥ threshold</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸﾊﾞｰ&#x3000;ﾉｰﾏﾙ</source>
        <translation>Peak bars</translation>
    </message>
    <message>
        <source>閾値線</source>
        <translation>Threshold line</translation>
    </message>
    <message>
        <source>ﾒｲﾝﾊﾞｰ&#x3000;ｱﾅﾗｲｽﾞ線</source>
        <translation>Level marker line</translation>
    </message>
    <message>
        <source>ﾋﾟｰｸﾊﾞｰ&#x3000;ｱﾅﾗｲｽﾞ線</source>
        <translation>Peak marker line</translation>
    </message>
    <message>
        <source>ｾﾝﾀｰ線</source>
        <translation>Centre line</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>Point markers</translation>
    </message>
    <message>
        <source>境界線</source>
        <translation>Area outline</translation>
    </message>
    <message>
        <source>ｺﾝﾄﾛｰﾙｳｨﾝﾄﾞｳ</source>
        <translation>Control &amp;&amp; test</translation>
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
        <translation> Graph colours (frequency domain) </translation>
    </message>
    <message>
        <source> ｸﾞﾗﾌの色 &lt;時間領域測定&gt; </source>
        <translation> Graph colours (time domain) </translation>
    </message>
    <message>
        <source>初期値</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>TOut8BoardForm</name>
    <message>
        <source>ZQ-7  8接点ボード  評価プログラム</source>
        <translation>ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>対&#x3000;出力ボード通信</source>
        <translation>Output board communication</translation>
    </message>
    <message>
        <source>&#x3000;通信ID設定&#x3000;</source>
        <translation> Communication ID </translation>
    </message>
    <message>
        <source>ボードと同じチャンネルにしてください。</source>
        <translation>Use the same channel as the board.</translation>
    </message>
    <message>
        <source>ボードのDIと同じにしてください。</source>
        <translation>Make it the same as the board&apos;s DI.</translation>
    </message>
    <message>
        <source>ボードのEIと同じにしてください。</source>
        <translation>Make it the same as the board&apos;s EI.</translation>
    </message>
    <message>
        <source>単発送信</source>
        <translation>Single shot</translation>
    </message>
    <message>
        <source>連続送信</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>ラッチ時間(ms)</source>
        <translation>Latch time (ms)</translation>
    </message>
    <message>
        <source>送信データ</source>
        <translation>Data to send</translation>
    </message>
</context>
<context>
    <name>TVerBoxForm</name>
    <message>
        <source>画像ファイル &quot;%1&quot; を読み込めません。</source>
        <translation>Cannot read the image file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>クリックするとホームページを開きます。</source>
        <translation>Click to open the website.</translation>
    </message>
    <message>
        <source> Version Box</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TcpLink</name>
    <message>
        <source>XPortが接続されました</source>
        <translation>XPort connected</translation>
    </message>
    <message>
        <source>XPortからデータを受信しました</source>
        <translation>Data received from the XPort</translation>
    </message>
    <message>
        <source>XPort切断されました</source>
        <translation>XPort disconnected</translation>
    </message>
    <message>
        <source>XPortからの余分なデータ %1 バイトを破棄しました</source>
        <translation>Discarded %1 surplus bytes from the XPort</translation>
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
        <translation>Channel</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞﾎﾟｲﾝﾄ数を最小10、最大5000</source>
        <translation>Number of samples: 10 to 5000</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ数</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ時間を設定します｡最小100ms</source>
        <translation>Sample interval: the time between samples (minimum 100 ms).</translation>
    </message>
    <message>
        <source>ｻﾝﾌﾟﾘﾝｸﾞ時間</source>
        <translation>Sample interval</translation>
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
        <translation>Single shot</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>ﾜﾝｽﾃｯﾌﾟ / F9</source>
        <translation>Single step / F9</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾄ</source>
        <translation>Point markers</translation>
    </message>
    <message>
        <source>ｴﾘｱﾗｲﾝ</source>
        <translation>Area outline</translation>
    </message>
</context>
<context>
    <name>TopPanel</name>
    <message>
        <source>ｶｳﾝﾀｰ：&#x3000;ｸﾘｯｸすると時間がﾘｾｯﾄされます。</source>
        <translation>Counter: click to reset the time.</translation>
    </message>
    <message>
        <source>使用しているﾓﾃﾞﾙを選んだ後にCOMﾎﾟｰﾄを開いて下さい｡</source>
        <translation>Choose the model in use, then open the COM port.</translation>
    </message>
    <message>
        <source>再読込</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>ｴｱｰﾓﾆﾀ使用時に、最初に選んでいたﾓﾃﾞﾙに戻します｡</source>
        <translation>In the Air monitor, after a graph file was loaded: returns to the model chosen first, so that measuring can start again.</translation>
    </message>
    <message>
        <source>ｺﾏﾝﾄﾞ ﾓｰﾄﾞ</source>
        <translation>Command mode</translation>
    </message>
    <message>
        <source>ｺﾏﾝﾄﾞﾓｰﾄﾞにします。</source>
        <translation>Switches the module to command mode.</translation>
    </message>
    <message>
        <source>Hex変換</source>
        <translation>Hex converter</translation>
    </message>
    <message>
        <source>16進-10進変換を行なう事ができます。</source>
        <translation>Converts between hexadecimal and decimal.</translation>
    </message>
</context>
<context>
    <name>WaterfallScale</name>
    <message>
        <source>ｳｫｰﾀｰﾌｫｰﾙの色と受信ﾚﾍﾞﾙ[dBm]</source>
        <translation>Waterfall colours and received level [dBm]</translation>
    </message>
</context>
<context>
    <name>WireLogItem</name>
    <message>
        <source>通信ﾛｸﾞ記録</source>
        <translation>&amp;Log serial traffic to file</translation>
    </message>
    <message>
        <source>Wire log save as</source>
        <translation>Save serial traffic log as</translation>
    </message>
    <message>
        <source>Wire log files (*.txt)</source>
        <translation>Serial traffic logs (*.txt)</translation>
    </message>
</context>
</TS>
