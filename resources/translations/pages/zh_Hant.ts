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
</context>
</TS>
