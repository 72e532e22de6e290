<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>关闭弹窗</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
