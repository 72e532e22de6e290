<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>تسجيل الدخول بالرمز</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>تسجيل الدخول بكلمة المرور</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>أدخل رقم الهاتف</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>احصل على الرمز</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>أدخل رمز التحقق</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>امسح الرمز</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>لتسجيل الدخول الآن</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>الوقت المتاح (دقيقة):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>أدخل كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>أدخل كلمة مرور جديدة</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>أعد إدخال كلمة المرور الجديدة</translation>
    </message>
</context>
</TS>
