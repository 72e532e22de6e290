<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>硬雷射</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>突出顯示</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>數位光點</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>沒有合成管理器：簡報筆的效果顯示為效果開始時螢幕的靜止畫面</translation>
    </message>
</context>
</TS>
