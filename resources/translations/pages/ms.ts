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
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Buka ciptaan AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Tetapkan semula fungsi kekunci</translation>
    </message>
</context>
</TS>
