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
        <source>文件</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fester Text</translation>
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
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Sprachbefehle</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Eigenen Befehl hinzufügen</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Bitte erst alle Felder ausfüllen</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Bitte alle Felder erneut ausfüllen</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Hotwords</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Befehl hinzufügen</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sprachbefehl löschen</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Nach dem Löschen funktioniert dieser Sprachbefehl nicht mehr!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Hier klicken, um Hotwords hinzuzufügen, eines pro Zeile</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Erstellen fehlgeschlagen</translation>
    </message>
</context>
</TS>
