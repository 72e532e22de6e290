<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Kodla giriş</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Şifreyle giriş</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefon numarası</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Telefon numarasını girin</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Kod al</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Kodu girin</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Tarayın</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>ve hemen giriş yapın</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Takma ad</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Şifre değiştir</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Kalan süre (dk):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Mevcut şifreyi girin</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Yeni şifreyi girin</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Yeni şifreyi tekrar girin</translation>
    </message>
</context>
</TS>
