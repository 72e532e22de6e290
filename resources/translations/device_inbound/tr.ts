<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Yazma moduna geçildi</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Çeviri moduna geçildi</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Ekran yansıtma moduna geçildi</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Yapay zekâ modu</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Normal klavye modu</translation>
    </message>
</context>
</TS>
