<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>تم التبديل إلى وضع الكتابة</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>تم التبديل إلى وضع الترجمة</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>تم التبديل إلى وضع عرض الشاشة</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>وضع الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>وضع لوحة المفاتيح العادي</translation>
    </message>
</context>
</TS>
