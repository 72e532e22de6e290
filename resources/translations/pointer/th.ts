<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>เลเซอร์ฮาร์ดแวร์</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>ไฮไลต์</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>จุดแสงดิจิทัล</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>แว่นขยาย</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ปากกา</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>ไม่มีตัวจัดการการผสมภาพ: เอฟเฟกต์ของตัวชี้แสดงเป็นภาพนิ่งของหน้าจอขณะเริ่มเอฟเฟกต์</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>นับถอยหลังและเตือน</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 นาที</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 นาที</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 นาที</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>กำหนดเวลาเอง (นาที)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>ฟังก์ชันปุ่มเสียง</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>ไมโครโฟน</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>พิมพ์ด้วยเสียง</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>แปลด้วยเสียง</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>ค้นหาด้วยเสียง</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>สลับเป็นโหมดไมโครโฟนแล้ว</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>สลับเป็นโหมดค้นหาแล้ว</translation>
    </message>
</context>
</TS>
