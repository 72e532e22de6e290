<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>Pagsulat gamit ang AI</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Panatilihin ang konteksto</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Maglagay ng teksto</translation>
    </message>
</context>
</TS>
