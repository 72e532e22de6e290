<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Information cannot be empty</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Phone number/E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation>s to resend</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Enter password again</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Registration failed</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Sign-in failed</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Signed in</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Could not get the code</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Could not change the password</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Reset password</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Please enter a phone number or e-mail address</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Please enter the verification code</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Please enter the password again</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Please sign in</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Could not get the member information</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>My device</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Delete recordings automatically</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Light off while recording</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Battery:</translation>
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
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Please read and accept the &lt;&lt;Quellix Privacy Policy&gt;&gt; and the &lt;&lt;Quellix User Agreement&gt;&gt; first</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>I have read and accept the &lt;&lt;Quellix Privacy Policy&gt;&gt; and the &lt;&lt;Quellix User Agreement&gt;&gt;</translation>
    </message>
</context>
</TS>
