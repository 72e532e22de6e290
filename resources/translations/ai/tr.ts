<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>Yapay zekâ ile yazma</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Bağlamı koru</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Metin girin</translation>
    </message>
</context>
</TS>
