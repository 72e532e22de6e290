<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Hardware laser</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Digital light spot</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>No compositing manager: the pointer effects show a still picture of the screen as it was when they started</translation>
    </message>
</context>
</TS>
