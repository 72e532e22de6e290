<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Zum Schreibmodus gewechselt</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Zum Übersetzungsmodus gewechselt</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Zum Projektionsmodus gewechselt</translation>
    </message>
    <message>
        <source>当前音量 %ld</source>
        <translation>Aktuelle Lautstärke %ld</translation>
    </message>
</context>
</TS>
