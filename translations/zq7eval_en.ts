<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation>ZQ-7  8-contact board</translation>
    </message>
    <message>
        <source>ZQ-7のシリアルナンバーを入力して下さい｡</source>
        <translation>Enter the serial number of the ZQ-7.</translation>
    </message>
    <message>
        <source>（シリアルナンバー下８桁）</source>
        <translation>(last 8 digits of serial number)</translation>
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
        <translation>Screen end</translation>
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
        <translation>While the button is held down, the screen shows its characters as codes.</translation>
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
        <translation>  Clear input line  F8/Shift F8</translation>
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
        <translation>Input board</translation>
    </message>
    <message>
        <source>対&#x3000;出力ボード通信</source>
        <translation>Output board</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝの文字を全て選択</source>
        <translation>Select all screen text</translation>
    </message>
    <message>
        <source>ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝ消去</source>
        <translation>Clear screen</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝ消去</source>
        <translation>Clear input line</translation>
    </message>
    <message>
        <source>ｲﾝﾌﾟｯﾄﾗｲﾝ全消去</source>
        <translation>Clear input line and history</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄ設定</source>
        <translation>Font settings</translation>
    </message>
    <message>
        <source>ｽｸﾘｰﾝｶﾗｰ</source>
        <translation>Screen colour</translation>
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
    <name>HexKeyRules</name>
    <message>
        <source>%1列目のHEX &quot;%2&quot; は16進数ではありません。</source>
        <translation>HEX &quot;%2&quot; in column %1 is not a hexadecimal number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は有効な数値ではありません。</source>
        <translation>&quot;%1&quot; is not a valid number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; は1バイトの文字ではありません。</source>
        <translation>&quot;%1&quot; is not a one-byte character.</translation>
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
        <translation>* Enter the values in ① to ⑤, press their buttons, then press Send command.</translation>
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
        <translation>Binary code send window</translation>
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
        <translation>Blank cell</translation>
    </message>
    <message>
        <source>全セルブランク</source>
        <translation>Blank all cells</translation>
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
    <name>TIn8BoardForm</name>
    <message>
        <source>ZQ-7  8接点ボード&#x3000;評価プログラム</source>
        <translation>ZQ-7  8-contact board evaluation program</translation>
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
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。</source>
        <translation>The language is saved. It takes effect the next time the program starts.</translation>
    </message>
</context>
<context>
    <name>TOut8BoardForm</name>
    <message>
        <source>ZQ-7  8接点ボード  評価プログラム</source>
        <translation>ZQ-7  8-contact board evaluation program</translation>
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
    <name>WireLogItem</name>
    <message>
        <source>通信ﾛｸﾞ記録</source>
        <translation>Record wire log</translation>
    </message>
</context>
</TS>
