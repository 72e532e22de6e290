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
        <source>当前音量 %ld</source>
        <translation>Volume saat ini %ld</translation>
    </message>
</context>
</TS>
