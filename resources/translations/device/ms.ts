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
        <source>当前音量 %ld</source>
        <translation>Kelantangan semasa %ld</translation>
    </message>
</context>
</TS>
