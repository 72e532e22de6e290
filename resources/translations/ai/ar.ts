<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>الكتابة بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>ربط السياق</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>أدخل النص</translation>
    </message>
</context>
</TS>
