<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>ИИ-письмо</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Учитывать контекст</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Введите текст</translation>
    </message>
</context>
</TS>
