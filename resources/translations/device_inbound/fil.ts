<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Lumipat sa typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Lumipat sa translation mode</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Lumipat sa screen casting mode</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Mode ng AI</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Karaniwang keyboard mode</translation>
    </message>
</context>
</TS>
