<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Ralat sistem</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Sila semak rangkaian</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Permintaan tamat masa</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Tetapan tambahan</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
