<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Angaben dürfen nicht leer sein</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Telefonnummer/E-Mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s bis erneut</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Registrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Code konnte nicht angefordert werden</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Passwort konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Passwort geändert</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Bitte Telefonnummer oder E-Mail eingeben</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Bitte Bestätigungscode eingeben</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Bitte Passwort wiederholen</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Bitte anmelden</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Aufladen</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Gültig bis</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Mitgliedsdaten konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Mein Gerät</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Aufnahmen automatisch löschen</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Licht aus bei Aufnahme</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Akku:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Bitte zuerst &lt;&lt;Quellix-Datenschutzerklärung&gt;&gt; und &lt;&lt;Quellix-Nutzungsvereinbarung&gt;&gt; lesen und zustimmen</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Ich akzeptiere &lt;&lt;Quellix-Datenschutz&gt;&gt; und &lt;&lt;Quellix-Nutzungsvereinbarung&gt;&gt;</translation>
    </message>
</context>
</TS>
