<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Erkennung mit Satzzeichen</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Tipp-Kompatibilitätsmodus</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Lange Spracherkennung</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Eingabesprache</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Kürzel für Sprachtippen</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Kürzel für Sprachübersetzung</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Kürzel für Sprachsuche</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Übersetzungssprachen</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Markierten Text übersetzen</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Bildschirmfoto übersetzen</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Suchmaschine der Sprachsuche</translation>
    </message>
</context>
</TS>
