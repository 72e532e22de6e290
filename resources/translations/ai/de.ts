<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>KI-Schreiben</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Kontext beibehalten</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Text eingeben</translation>
    </message>
</context>
</TS>
