<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>入力モードに切り替えました</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>翻訳モードに切り替えました</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>画面投影モードに切り替えました</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>AIモード</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>通常キーボードモード</translation>
    </message>
</context>
</TS>
