<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>AI智能写作</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>关联上下文</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>请输入内容</translation>
    </message>
</context>
</TS>
