<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>关闭弹窗</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
