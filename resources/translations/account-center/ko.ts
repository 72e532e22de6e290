<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>인증번호 로그인</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>비밀번호 로그인</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>휴대폰 번호</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>휴대폰 번호 입력</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>인증번호 받기</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>인증번호 입력</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>스캔하여</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>바로 로그인</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>사용 가능 시간(분):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>현재 비밀번호 입력</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>새 비밀번호 입력</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>새 비밀번호 다시 입력</translation>
    </message>
</context>
</TS>
