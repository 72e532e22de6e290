<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>Escritura con IA</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Mantener contexto</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Introduzca el texto</translation>
    </message>
</context>
</TS>
