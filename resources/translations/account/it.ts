<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Le informazioni non possono essere vuote</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Telefono/E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Invia codice</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s per reinviare</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Codice di verifica</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Impossibile ottenere il codice</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Impossibile cambiare la password</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Password cambiata</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Le password non corrispondono</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Inserisci telefono o e-mail</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Inserisci il codice di verifica</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Conferma la password</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Accedi prima</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Impossibile ottenere i dati del membro</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Il mio dispositivo</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Elimina registrazioni automaticamente</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Spia spenta durante la registrazione</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Batteria:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versione </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Leggi e accetta prima l'&lt;&lt;Informativa sulla privacy Quellix&gt;&gt; e il &lt;&lt;Contratto utente Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Accetto l'&lt;&lt;Informativa privacy Quellix&gt;&gt; e il &lt;&lt;Contratto utente Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
