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
        <source>AI模式</source>
        <translation>Modalità IA</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Modalità tastiera normale</translation>
    </message>
</context>
</TS>
