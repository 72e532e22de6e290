<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Klicken, um Tastenkürzel aufzunehmen</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Tastenkürzel drücken</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>KI-Kreation öffnen</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Tastenfunktionen zurücksetzen</translation>
    </message>
</context>
</TS>
