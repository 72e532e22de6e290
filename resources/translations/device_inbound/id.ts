<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Beralih ke mode mengetik</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Beralih ke mode terjemahan</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Beralih ke mode proyeksi layar</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Mode AI</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Mode keyboard biasa</translation>
    </message>
</context>
</TS>
