<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Die App wurde mit den Standardeinstellungen gestartet. Die bisherige Einstellungsdatei wurde aufbewahrt als:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Die Einstellungsdatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Die Einstellungen können nicht in diese Datei geschrieben werden. Ihre Änderungen gehen beim Beenden verloren:
%1</translation>
    </message>
</context>
</TS>
