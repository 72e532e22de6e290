<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>يلزم إذن الوصول إلى سطح المكتب</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>اختر مجلد سطح المكتب لمنح إذن الوصول</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>لا يمكن أن يكون اسم المجلد فارغًا</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>اسم المجلد غير صالح</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>تعذّر العثور على مجلد سطح المكتب</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>يوجد ملف بالاسم نفسه، لذا تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>لا يوجد إذن بالوصول إلى سطح المكتب، يُرجى منحه من إعدادات النظام</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
</context>
</TS>
