<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>AI智慧寫作</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>關聯上下文</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>請輸入內容</translation>
    </message>
</context>
</TS>
