<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>بدأ التطبيق بالإعدادات الافتراضية. تم الاحتفاظ بملف الإعدادات السابق باسم:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>تعذّرت قراءة ملف الإعدادات</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>تعذّر حفظ الإعدادات</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>تعذّرت كتابة الإعدادات في الملف التالي. لن يتم الاحتفاظ بالتغييرات بعد الخروج:
%1</translation>
    </message>
</context>
</TS>
