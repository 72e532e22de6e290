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
        <source>当前音量 %ld</source>
        <translation>Geçerli ses düzeyi %ld</translation>
    </message>
</context>
</TS>
