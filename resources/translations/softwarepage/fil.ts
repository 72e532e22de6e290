<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Wika ng system</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Tungkol sa AI mouse</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Bersyon ng software: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Bersyon ng firmware: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Tala ng bersyon </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Pag-type gamit ang boses, pagsasalin ng boses, paghahanap gamit ang boses, kontrol ng boses
Pagsasalin ng napiling teksto, pagkilala ng screenshot, pagsasalin ng screenshot, mga key macro</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>I-update device</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>I-update receiver</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Pinakabagong bersyon na ito</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Matagumpay ang update</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Nabigo ang update</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Kinansela ang update</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Naka-off</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Tuloy-tuloy</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Paghinga</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Bilis</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Liwanag</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Kulay</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Kamay</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Kaliwa</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Mababa</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Mataas</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Madilim</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Maliwanag</translation>
    </message>
</context>
</TS>
