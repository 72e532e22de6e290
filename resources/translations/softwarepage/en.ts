<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>About AI mouse</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Software version: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Firmware version: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Release notes </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Voice typing, voice translation, voice search, voice control
Selected-text translation, screenshot recognition, screenshot translation, key macros</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Update device</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Update receiver</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Cancel update</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>You have the latest version</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Update succeeded</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Update cancelled</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Marquee</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Left hand</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Right hand</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Bright</translation>
    </message>
</context>
</TS>
