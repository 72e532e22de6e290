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
    <message>
        <source>倒计时和警告</source>
        <translation>Countdown at babala</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Sariling tagal (minuto)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Gamit ng voice key</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikropono</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Voice typing</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Pagsasalin sa boses</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Paghahanap sa boses</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Lumipat sa mode ng mikropono</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Lumipat sa mode ng paghahanap</translation>
    </message>
</context>
</TS>
