<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Sistem hatası</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Lütfen ağı kontrol edin</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>İstek zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Yardımcı ayarlar</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
