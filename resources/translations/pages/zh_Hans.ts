<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>点击录制快捷键</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>请按下快捷键</translation>
    </message>
</context>
</TS>
