<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>เขียนด้วย AI</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>เชื่อมโยงบริบท</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>กรอกข้อความ</translation>
    </message>
</context>
</TS>
