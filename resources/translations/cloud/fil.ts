<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Error sa system</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Pakisuri ang network</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Nag-timeout ang kahilingan</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Mga pantulong na setting</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
