<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Passato alla modalità digitazione</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Passato alla modalità traduzione</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Passato alla modalità proiezione schermo</translation>
    </message>
    <message>
        <source>当前音量 %ld</source>
        <translation>Volume attuale %ld</translation>
    </message>
</context>
</TS>
