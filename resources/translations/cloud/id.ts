<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Kesalahan sistem</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Silakan periksa jaringan</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Waktu permintaan habis</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Pengaturan tambahan</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
