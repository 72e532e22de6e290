<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>切换到打字模式</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>切换到翻译模式</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>切换到投屏模式</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>AI模式</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>普通键盘模式</translation>
    </message>
</context>
</TS>
