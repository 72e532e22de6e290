<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Hardware laser</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>I-highlight</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Digital na light spot</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Panulat</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Walang compositing manager: ipinapakita ng mga epekto ng pointer ang larawan ng screen noong nagsimula ang mga ito</translation>
    </message>
</context>
</TS>
