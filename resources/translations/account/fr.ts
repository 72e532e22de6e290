<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>S'inscrire</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Les informations ne peuvent pas être vides</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Téléphone/E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s avant renvoi</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Code de vérification</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Échec de l'inscription</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Impossible d'obtenir le code</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Impossible de modifier le mot de passe</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Mot de passe modifié</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Veuillez saisir un téléphone ou un e-mail</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Veuillez saisir le code de vérification</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Veuillez confirmer le mot de passe</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Veuillez vous connecter</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Impossible d'obtenir les informations du membre</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Mon appareil</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Supprimer les enregistrements automatiquement</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Voyant éteint pendant l'enregistrement</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Batterie :</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Micrologiciel :</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Veuillez d'abord lire et accepter la &lt;&lt;Politique de confidentialité Quellix&gt;&gt; et le &lt;&lt;Contrat d'utilisation Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>J'accepte la &lt;&lt;Confidentialité Quellix&gt;&gt; et le &lt;&lt;Contrat d'utilisation Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
