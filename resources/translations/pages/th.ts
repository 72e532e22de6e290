<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>คลิกเพื่อบันทึกปุ่มลัด</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>กดปุ่มลัด</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>เปิดการสร้างสรรค์ด้วย AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>รีเซ็ตฟังก์ชันปุ่ม</translation>
    </message>
</context>
</TS>
