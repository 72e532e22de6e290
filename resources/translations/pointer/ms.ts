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
    <message>
        <source>倒计时和警告</source>
        <translation>Kiraan detik dan amaran</translation>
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
        <translation>Tempoh tersuai (minit)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Fungsi kekunci suara</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Menaip dengan suara</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Terjemahan suara</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Carian suara</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Bertukar ke mod mikrofon</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Bertukar ke mod carian</translation>
    </message>
</context>
</TS>
