<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>Viết bằng AI</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>Giữ ngữ cảnh</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>Nhập nội dung</translation>
    </message>
</context>
</TS>
