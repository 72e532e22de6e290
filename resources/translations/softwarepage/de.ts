<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Über die KI-Maus</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Softwareversion: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Firmwareversion: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Versionshinweise </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Spracheingabe, Sprachübersetzung, Sprachsuche, Sprachsteuerung
Übersetzung markierter Wörter, Bildschirmfoto-Erkennung, Bildschirmfoto-Übersetzung, Tastenmakros</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Empfänger aktual.</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Dies ist die neueste Version</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Aktualisierung erfolgreich</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Aktualisierung abgebrochen</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Dauerlicht</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Lauflicht</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Hell</translation>
    </message>
</context>
</TS>
