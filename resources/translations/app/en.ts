<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Smart settings</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Software management</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personalization</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Pen settings</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Personal center</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Smart detection</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Open Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Quit Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Device not connected</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Low battery, please charge</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>No device detected</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Connect a device to get started</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Please grant</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>the permissions it needs to use the device's voice features</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibility</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Input Monitoring</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Screen Recording</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> needs the "Accessibility" permission to type recognised speech</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> needs the "Input Monitoring" permission to detect mice\keyboards and other HID devices</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> needs the "Screen Recording" permission to recognise and translate text in screenshots</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>This is a Wayland session: voice typing, selected-text translation, global shortcuts and screenshot translation need an X11 session</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Needs an X11 session with the XTEST and XInput2 extensions</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Cannot read and write the receiver's hidraw node; install the udev rule, then unplug and replug the receiver</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>No receiver detected</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Screenshot recognition needs an X11 session</translation>
    </message>
</context>
</TS>
