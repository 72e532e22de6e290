<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>无法打开文件或文件夹</source>
        <translation>ไม่สามารถเปิดไฟล์หรือโฟลเดอร์ได้</translation>
    </message>
</context>
</TS>
