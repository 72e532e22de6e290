<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Masaüstü erişim izni gerekli</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Erişim izni vermek için masaüstü klasörünü seçin</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Klasör adı boş olamaz</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Klasör adı geçersiz</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Masaüstü klasörü bulunamadı</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Aynı adda bir dosya var, klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Masaüstüne erişim izni yok, lütfen sistem ayarlarından izin verin</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Klasör oluşturulamadı</translation>
    </message>
</context>
</TS>
