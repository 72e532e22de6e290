<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser perangkat</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Sorot</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Titik cahaya digital</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Kaca pembesar</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pena</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Tidak ada pengelola komposit: efek penunjuk menampilkan gambar diam layar saat efek dimulai</translation>
    </message>
</context>
</TS>
