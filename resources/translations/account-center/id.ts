<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Masuk dengan kode</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Masuk dengan kata sandi</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Nomor telepon</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Masukkan nomor telepon</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Dapatkan kode</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Masukkan kode</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Masukkan kata sandi</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Pindai</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>untuk masuk sekarang</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Nama panggilan</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Ubah kata sandi</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Waktu tersedia (menit):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Masukkan kata sandi saat ini</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Ulangi kata sandi baru</translation>
    </message>
</context>
</TS>
