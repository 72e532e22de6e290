<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>识别结果</source>
        <translation>Resulta ng pagkilala</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Nakopya</translation>
    </message>
</context>
</TS>
