<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>Scrittura IA</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Mantieni il contesto</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Inserisci il testo</translation>
    </message>
</context>
</TS>
