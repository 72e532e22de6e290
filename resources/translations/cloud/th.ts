<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>ข้อผิดพลาดของระบบ</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>โปรดตรวจสอบเครือข่าย</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>คำขอหมดเวลา</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>การตั้งค่าเสริม</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
