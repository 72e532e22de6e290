<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>硬激光</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>数码光点</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</translation>
    </message>
</context>
</TS>
