<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>识别结果</source>
        <translation>識別結果</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>複製成功</translation>
    </message>
</context>
</TS>
