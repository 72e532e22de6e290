<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>รับทราบ</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>ต้องการสิทธิ์เข้าถึงเดสก์ท็อป</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>โปรดเลือกโฟลเดอร์เดสก์ท็อปเพื่ออนุญาตการเข้าถึง</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>ชื่อโฟลเดอร์ต้องไม่ว่างเปล่า</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>ชื่อโฟลเดอร์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>ไม่พบโฟลเดอร์เดสก์ท็อป</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>มีไฟล์ชื่อเดียวกันอยู่แล้ว จึงสร้างโฟลเดอร์ไม่ได้</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>ไม่มีสิทธิ์เข้าถึงเดสก์ท็อป โปรดอนุญาตในการตั้งค่าระบบ</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>สร้างโฟลเดอร์ไม่สำเร็จ</translation>
    </message>
</context>
</TS>
