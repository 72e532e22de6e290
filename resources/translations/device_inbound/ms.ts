<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Bertukar ke mod menaip</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Bertukar ke mod terjemahan</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Bertukar ke mod unjuran skrin</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Mod AI</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Mod papan kekunci biasa</translation>
    </message>
</context>
</TS>
