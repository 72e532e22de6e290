<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>เรียกดู</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>เริ่มถอดความ</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>ป้อนพาธไฟล์เสียง…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>ตำแหน่งบันทึกเริ่มต้น: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>กำลังถอดความ โปรดรอสักครู่...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>ถอดความเสียง</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>ประวัติการถอดความ</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>คลังคำส่วนตัว</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>ประวัติการเติมเงิน</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>ไม่สามารถอ่านไฟล์เสียงได้</translation>
    </message>
</context>
</TS>
