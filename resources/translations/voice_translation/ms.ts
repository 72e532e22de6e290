<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>识别结果</source>
        <translation>Hasil pengecaman</translation>
    </message>
    <message>
        <source>复制成功</source>
        <translation>Berjaya disalin</translation>
    </message>
</context>
</TS>
