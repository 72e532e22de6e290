<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>关闭弹窗</source>
        <translation>閉じる</translation>
    </message>
</context>
</TS>
