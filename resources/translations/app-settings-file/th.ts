<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>แอปเริ่มทำงานด้วยการตั้งค่าเริ่มต้น ไฟล์การตั้งค่าเดิมถูกเก็บไว้เป็น:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>รับทราบ</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>ไม่สามารถอ่านไฟล์การตั้งค่าได้</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าได้</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>ไม่สามารถเขียนการตั้งค่าลงในไฟล์นี้ได้ การเปลี่ยนแปลงของคุณจะไม่ถูกเก็บไว้หลังจากออก:
%1</translation>
    </message>
</context>
</TS>
