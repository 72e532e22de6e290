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
</context>
</TS>
