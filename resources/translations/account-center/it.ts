<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Accesso con codice</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Accesso con password</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Inserisci il telefono</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Ottieni codice</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Inserisci il codice</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>per accedere subito</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Tempo disponibile (min):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Inserisci la password attuale</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Inserisci la nuova password</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Ripeti la nuova password</translation>
    </message>
</context>
</TS>
