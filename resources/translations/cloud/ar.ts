<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>خطأ في النظام</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>يرجى التحقق من الشبكة</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>الإعدادات المساعدة</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
