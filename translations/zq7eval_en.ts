<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
    <name>ModuleLink</name>
    <message>
        <source>受信中にｴﾗｰが発生しました。ﾌﾟﾛｸﾞﾗﾑを終了します。</source>
        <translation>An error occurred during reception. The program ends.</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄが閉じているので、次のｺﾏﾝﾄﾞは送信しませんでした: %1</source>
        <translation>The COM port is closed, so this command was not sent: %1</translation>
    </message>
    <message>
        <source>このﾎﾟｰﾄは制御線の状態を報告しません。DSR と CTS はｵﾝとみなします。</source>
        <translation>This port does not report its control lines. DSR and CTS are taken as on.</translation>
    </message>
    <message>
        <source>%1 の応答がありません。次のｺﾏﾝﾄﾞへ進みます。</source>
        <translation>No reply to %1. Going on to the next command.</translation>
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
        <translation>Control &amp;&amp; Test  </translation>
    </message>
    <message>
        <source> ｴｱｰﾓﾆﾀ  </source>
        <translation> Air monitor  </translation>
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
        <translation>Set</translation>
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
        <translation>An error occurred, so the program ends. Check the connection.</translation>
    </message>
    <message>
        <source>COMﾎﾟｰﾄの接続が切れました。ﾎﾟｰﾄを閉じ、ﾃﾞﾊﾞｲｽが戻るのを待ちます。</source>
        <translation>The COM port connection was lost. The port is closed until the device returns.</translation>
    </message>
    <message>
        <source>ﾃﾞﾊﾞｲｽが戻ったのでCOMﾎﾟｰﾄを開き直しました。</source>
        <translation>The device is back, so the COM port was opened again.</translation>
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
        <translation>The specified resource type cannot be found in the image file.</translation>
    </message>
    <message>
        <source>指定されたリソース名がイメージ ファイルに見つかりません。</source>
        <translation>The specified resource name cannot be found in the image file.</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source> ﾈｯﾄﾜｰｸｴﾗｰが発生しました!! </source>
        <translation> A network error occurred!! </translation>
    </message>
    <message>
        <source> ｱﾌﾟﾘｹｰｼｮﾝを終了します｡ </source>
        <translation> The application ends. </translation>
    </message>
</context>
<context>
    <name>TCaution1Form</name>
    <message>
        <source>注意&#x3000;！！</source>
        <translation>Caution !!</translation>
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
        <translation>Before you finish, close the COM port, then switch the power off.</translation>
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
        <translation>( e.g. 192.168.0.100 )</translation>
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
        <translation>     ZQ-7 8-contact board evaluation program</translation>
    </message>
    <message>
        <source>ﾓﾃﾞﾙ名を選んで下さい。</source>
        <translation>Choose the model name.</translation>
    </message>
</context>
<context>
    <name>TVerBoxForm</name>
    <message>
        <source>画像ファイル &quot;%1&quot; を読み込めません。</source>
        <translation>Cannot read the picture file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>クリックするとホームページを開きます。</source>
        <translation>Click to open the home page.</translation>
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
        <translation>After the Air monitor, goes back to the model chosen first.</translation>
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
</TS>
