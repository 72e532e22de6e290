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
    <message>
        <source>倒计时和警告</source>
        <translation>Countdown und Warnung</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 Min.</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Funktion der Sprachtaste</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Spracheingabe</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Sprachübersetzung</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Sprachsuche</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Zum Mikrofonmodus gewechselt</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Zum Suchmodus gewechselt</translation>
    </message>
</context>
</TS>
