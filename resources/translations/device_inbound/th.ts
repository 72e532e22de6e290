<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>เปลี่ยนเป็นโหมดพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>เปลี่ยนเป็นโหมดแปลแล้ว</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>เปลี่ยนเป็นโหมดฉายหน้าจอแล้ว</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>โหมด AI</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>โหมดคีย์บอร์ดปกติ</translation>
    </message>
</context>
</TS>
