<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser perkakasan</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Serlahkan</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Titik cahaya digital</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Kanta pembesar</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Tiada pengurus komposit: kesan penuding memaparkan gambar pegun skrin seperti semasa kesan bermula</translation>
    </message>
</context>
</TS>
