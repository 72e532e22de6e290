<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Klik untuk merakam pintasan</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Tekan pintasan</translation>
    </message>
</context>
</TS>
