<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Mag-sign in gamit ang code</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Mag-sign in gamit ang password</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Numero ng telepono</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Ilagay ang numero</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Kunin ang code</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Ilagay ang code</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Ilagay ang password</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>I-scan</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>para mag-sign in</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Palayaw</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Palitan ang password</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Natitirang oras (min):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Ilagay ang kasalukuyang password</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Ilagay ang bagong password</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Ulitin ang bagong password</translation>
    </message>
</context>
</TS>
