<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>คลิกเร็วเกินไป</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>กรุณาพูด...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>ไม่ได้ยินเสียงของคุณ กรุณากดปุ่มเสียงแล้วพูดอีกครั้ง</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>เชื่อมต่อเซิร์ฟเวอร์ไม่สำเร็จ กรุณาตรวจสอบเครือข่าย</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>เปลี่ยนเป็นโหมดพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>เปลี่ยนเป็นโหมดแปลแล้ว</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>ไม่สามารถใช้ไมโครโฟนได้ โปรดตรวจสอบอุปกรณ์รับเสียง</translation>
    </message>
</context>
</TS>
