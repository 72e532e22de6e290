<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Log masuk dengan kod</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Log masuk dengan kata laluan</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Nombor telefon</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Masukkan nombor telefon</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Dapatkan kod</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Masukkan kod</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Masukkan kata laluan</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Imbas</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>untuk log masuk</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nama panggilan</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Tukar kata laluan</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Masa tersedia (minit):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Masukkan kata laluan semasa</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Masukkan kata laluan baharu</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Ulang kata laluan baharu</translation>
    </message>
</context>
</TS>
