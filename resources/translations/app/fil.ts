<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Mga setting ng device</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Mga smart setting</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Pamamahala ng software</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Pag-personalize</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Mga kagustuhan</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Mga setting ng pen</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Personal na sentro</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Smart detection</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Buksan ang Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Isara ang Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Hindi nakakonekta ang device</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Mahina ang baterya, paki-charge</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Walang natukoy na device</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Magkonekta ng device para magsimula</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Pamamahala ng pahintulot</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Pakibigyan ang</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>ng mga pahintulot na kailangan para magamit ang mga voice feature ng device</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Pagsubaybay sa Input</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Pag-record ng Screen</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> ay nangangailangan ng pahintulot na "Accessibility" para mag-type ng teksto gamit ang boses</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> ay nangangailangan ng pahintulot na "Pagsubaybay sa Input" para matukoy ang koneksyon ng mouse\keyboard at iba pang HID device</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> ay nangangailangan ng pahintulot na "Pag-record ng Screen" para makilala at maisalin ang teksto sa mga screenshot</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Idagdag</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Wayland session ito: ang voice typing, pagsasalin ng napiling teksto, mga global shortcut at pagsasalin ng screenshot ay nangangailangan ng X11 session</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Kailangan ng X11 session na may XTEST at XInput2 extension</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Hindi mabasa at masulatan ang hidraw node ng receiver; i-install ang udev rule at saka tanggalin at isaksak muli ang receiver</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Walang natukoy na receiver</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Kailangan ng X11 session para sa pagkilala ng screenshot</translation>
    </message>
</context>
</TS>
