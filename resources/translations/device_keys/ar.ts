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
        <source>没有找到OTA文件</source>
        <translation>لم يتم العثور على ملف OTA</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>يتوفر إصدار جديد. هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
