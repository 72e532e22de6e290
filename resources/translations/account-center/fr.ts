<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Connexion par code</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Connexion par mot de passe</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Saisissez votre téléphone</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtenir le code</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Saisissez le code</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Scannez</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>pour vous connecter</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Temps disponible (min) :</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Confirmez le nouveau mot de passe</translation>
    </message>
</context>
</TS>
