<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>I-click para mag-record ng shortcut</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Pindutin ang shortcut</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Buksan ang AI creation</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>I-reset ang mga function ng key</translation>
    </message>
</context>
</TS>
