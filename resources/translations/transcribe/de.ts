<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Transkribieren</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Audiopfad eingeben…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Standard-Speicherort: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Transkription läuft, bitte warten...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Audio transkribieren</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Transkriptionen</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Eigenes Wörterbuch</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Aufladeverlauf</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Die Audiodatei kann nicht gelesen werden</translation>
    </message>
</context>
</TS>
