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
        <source>没有找到OTA文件</source>
        <translation>ไม่พบไฟล์ OTA</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>มีเวอร์ชันใหม่ ต้องการอัปเดตหรือไม่?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ตกลง</translation>
    </message>
</context>
</TS>
