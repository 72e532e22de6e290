<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Click to record shortcut</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Press the shortcut</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Open AI creation</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Reset key functions</translation>
    </message>
</context>
</TS>
