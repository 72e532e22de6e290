<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Intelligente Einstellungen</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Softwareverwaltung</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personalisierung</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Stifteinstellungen</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Intelligente Erkennung</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Quellix öffnen</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Quellix beenden</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Akku schwach, bitte aufladen</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Verbinden Sie ein Gerät, um zu beginnen</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Bitte erteilen Sie</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>die Berechtigungen, die für die Sprachfunktionen des Geräts nötig sind</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Eingabeüberwachung</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> benötigt die Berechtigung „Bedienungshilfen“ für die Texteingabe per Sprache</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> benötigt die Berechtigung „Eingabeüberwachung“, um den Verbindungsstatus von Maus\Tastatur und anderen HID-Geräten zu erkennen</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> benötigt die Berechtigung „Bildschirmaufnahme“, um Text in Bildschirmfotos zu erkennen und zu übersetzen</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Dies ist eine Wayland-Sitzung: Spracheingabe, Übersetzung markierten Texts, globale Tastenkürzel und Bildschirmfoto-Übersetzung benötigen eine X11-Sitzung</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Benötigt eine X11-Sitzung mit den Erweiterungen XTEST und XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Kein Lese- und Schreibzugriff auf das hidraw-Gerät des Empfängers; installieren Sie die udev-Regel und stecken Sie den Empfänger neu ein</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Kein Empfänger erkannt</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Die Bildschirmfoto-Erkennung benötigt eine X11-Sitzung</translation>
    </message>
</context>
</TS>
