<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Mag-sign in</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Magrehistro</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Bumalik</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Hindi maaaring walang laman ang impormasyon</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Numero ng telepono/Email</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Tandaan ang password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Nakalimutan ang password</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Ipadala ang code</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s bago ipadala muli</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Ilagay muli ang password</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Nabigo ang pagrehistro</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Nabigo ang pag-sign in</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Naka-sign in na</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Hindi nakuha ang code</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Hindi napalitan ang password</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Napalitan ang password</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>I-reset</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Hindi magkatugma ang mga password</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Ilagay ang numero ng telepono o email</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Ilagay ang verification code</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Ilagay ang password</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Ilagay muli ang password</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Mag-sign in muna</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Mag-top up</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Mag-e-expire</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Hindi nakuha ang impormasyon ng miyembro</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Aking device</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Awtomatikong burahin ang mga recording</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Patay ang ilaw habang nagre-record</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Baterya:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Bersyon </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Basahin at tanggapin muna ang &lt;&lt;Patakaran sa Privacy ng Quellix&gt;&gt; at ang &lt;&lt;Kasunduan ng User ng Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Tinatanggap ko ang &lt;&lt;Privacy ng Quellix&gt;&gt; at ang &lt;&lt;Kasunduan ng User ng Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
