<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Switched to typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Switched to translation mode</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Switched to screen casting mode</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>AI mode</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Standard keyboard mode</translation>
    </message>
</context>
</TS>
