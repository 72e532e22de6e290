<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Treiber zurücksetzen</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Gerät und Umgebung arbeiten normal. Wenden Sie sich bei Problemen an den Support</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Gerät oder Umgebung gestört. Wenden Sie sich bei Problemen an den Support</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Problemprüfung</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Mikrofon prüfen</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Erinnerung bei niedrigem Akku</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Sprachausgabe</translation>
    </message>
</context>
</TS>
