<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Kısayol kaydetmek için tıklayın</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Kısayola basın</translation>
    </message>
</context>
</TS>
