<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>AI 글쓰기</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>문맥 연결</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>내용을 입력하세요</translation>
    </message>
</context>
</TS>
