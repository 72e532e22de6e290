<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>系統錯誤</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>請檢查網路</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>請求逾時</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>輔助設定</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
