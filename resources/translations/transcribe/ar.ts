<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>بدء النسخ</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>أدخل مسار الملف الصوتي…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>مسار الحفظ الافتراضي: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>جارٍ النسخ، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>نسخ الصوت</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>سجل النسخ</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>قاموسي الشخصي</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>سجل الشحن</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>تعذرت قراءة الملف الصوتي</translation>
    </message>
</context>
</TS>
