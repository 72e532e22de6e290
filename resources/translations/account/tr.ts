<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Bilgiler boş bırakılamaz</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Telefon/E-posta</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Şifreyi hatırla</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Şifremi unuttum</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Kod gönder</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> sn sonra tekrar</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Doğrulama kodu</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Şifreyi tekrar girin</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Kayıt başarısız</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Giriş başarısız</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Kod alınamadı</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Şifre değiştirilemedi</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Şifre değiştirildi</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Telefon veya e-posta girin</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Doğrulama kodunu girin</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Şifreyi tekrar girin</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Lütfen giriş yapın</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Üye bilgileri alınamadı</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Cihazım</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Kayıtları otomatik sil</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Kayıtta ışık kapalı</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Pil:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Donanım yazılımı:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Sürüm </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Lütfen önce &lt;&lt;Quellix Gizlilik Politikası&gt;&gt; ve &lt;&lt;Quellix Kullanıcı Sözleşmesi&gt;&gt;ni okuyup kabul edin</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>&lt;&lt;Quellix Gizlilik Politikası&gt;&gt; ve &lt;&lt;Quellix Kullanıcı Sözleşmesi&gt;&gt;ni kabul ediyorum</translation>
    </message>
</context>
</TS>
