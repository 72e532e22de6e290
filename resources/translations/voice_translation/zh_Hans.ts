<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>识别结果</source>
        <translation>识别结果</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>复制成功</translation>
    </message>
</context>
</TS>
