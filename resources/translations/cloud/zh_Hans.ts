<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>请检查网络</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>辅助设置</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
