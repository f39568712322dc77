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
    <name>TMainForm</name>
    <message>
        <source>言語の設定を保存しました。次にﾌﾟﾛｸﾞﾗﾑを起動した時から有効になります。</source>
        <translation>The language is saved. It takes effect the next time the program starts.</translation>
    </message>
</context>
</TS>
