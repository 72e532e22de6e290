<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Log masuk</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Maklumat tidak boleh kosong</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Nombor telefon/E-mel</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Kata laluan</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ingat kata laluan</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Lupa kata laluan</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Hantar kod</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s untuk hantar semula</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Kod pengesahan</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Masukkan semula kata laluan</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Pendaftaran gagal</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Log masuk gagal</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Berjaya log masuk</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Gagal mendapatkan kod</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Gagal menukar kata laluan</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Kata laluan ditukar</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Set semula</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Kata laluan tidak sepadan</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Sila masukkan nombor telefon atau e-mel</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Sila masukkan kod pengesahan</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Sila masukkan kata laluan</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Sila sahkan kata laluan</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Sila log masuk</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Tambah nilai</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Tamat tempoh</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Gagal mendapatkan maklumat ahli</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Peranti saya</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Padam rakaman secara automatik</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Lampu padam semasa merakam</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Bateri:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Perisian tegar:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versi </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Nombor siri:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Sila baca dan terima &lt;&lt;Dasar Privasi Quellix&gt;&gt; dan &lt;&lt;Perjanjian Pengguna Quellix&gt;&gt; dahulu</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Saya terima &lt;&lt;Dasar Privasi Quellix&gt;&gt; dan &lt;&lt;Perjanjian Pengguna Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
