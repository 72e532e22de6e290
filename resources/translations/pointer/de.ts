<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Hardwarelaser</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Digitaler Lichtpunkt</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Kein Compositing-Manager: Die Zeigereffekte zeigen ein Standbild des Bildschirms vom Moment ihres Starts</translation>
    </message>
</context>
</TS>
