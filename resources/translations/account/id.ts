<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Masuk</translation>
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
        <translation>Informasi tidak boleh kosong</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Nomor ponsel/Email</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ingat kata sandi</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Lupa kata sandi</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Kirim kode</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> dtk kirim ulang</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Kode verifikasi</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Masukkan ulang kata sandi</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Pendaftaran gagal</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Gagal masuk</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Berhasil masuk</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Gagal mendapatkan kode</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Gagal mengubah kata sandi</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Kata sandi diubah</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Atur ulang</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Masukkan nomor ponsel atau email</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Masukkan kode verifikasi</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Masukkan kata sandi</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Masukkan ulang kata sandi</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Silakan masuk</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Isi ulang</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Berlaku hingga</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Gagal mendapatkan info anggota</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Perangkat saya</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Hapus rekaman otomatis</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Lampu mati saat merekam</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Baterai:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versi </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Nomor seri:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Baca dan setujui &lt;&lt;Kebijakan Privasi Quellix&gt;&gt; dan &lt;&lt;Perjanjian Pengguna Quellix&gt;&gt; terlebih dahulu</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Saya setuju dengan &lt;&lt;Kebijakan Privasi Quellix&gt;&gt; dan &lt;&lt;Perjanjian Pengguna Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
