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
    <message>
        <source>倒计时和警告</source>
        <translation>Countdown and warning</translation>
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
        <translation>Custom length (min)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Voice key function</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Voice typing</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Voice translation</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Voice search</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Switched to microphone mode</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Switched to search mode</translation>
    </message>
</context>
</TS>
