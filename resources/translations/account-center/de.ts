<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Anmelden mit Code</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Anmelden mit Passwort</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>und sofort anmelden</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Verfügbare Zeit (Min.):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Aktuelles Passwort eingeben</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
</context>
</TS>
