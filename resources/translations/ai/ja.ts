<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>AI智能写作</source>
        <translation>AIライティング</translation>
    </message>
    <message>
        <source>关联上下文</source>
        <translation>文脈を引き継ぐ</translation>
    </message>
    <message>
        <source>请输入内容</source>
        <translation>内容を入力してください</translation>
    </message>
</context>
</TS>
