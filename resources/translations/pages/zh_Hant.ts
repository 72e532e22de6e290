<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>點擊錄製快捷鍵</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>請按下快捷鍵</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>進入AI智慧創作</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>重置按鍵功能</translation>
    </message>
</context>
</TS>
