<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>정보를 입력해 주세요</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>휴대폰 번호/이메일</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>비밀번호 저장</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>인증번호 전송</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation>초 후 재전송</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>인증번호</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>비밀번호 재입력</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>회원가입 실패</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>로그인 실패</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>로그인 성공</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>인증번호 요청 실패</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>비밀번호 변경 실패</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>비밀번호 변경 완료</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>비밀번호 재설정</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>휴대폰 번호 또는 이메일을 입력하세요</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>인증번호를 입력하세요</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>비밀번호 확인을 입력하세요</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>로그인하세요</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>충전</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>만료일</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>회원 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>내 기기</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>녹음 자동 삭제</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>녹음 중 표시등 끄기</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>배터리:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>펌웨어:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>버전 </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>일련번호:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>&lt;&lt;Quellix 개인정보 처리방침&gt;&gt; 및 &lt;&lt;Quellix 이용약관&gt;&gt;을 읽고 동의해 주세요</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>&lt;&lt;Quellix 개인정보 처리방침&gt;&gt; 및 &lt;&lt;Quellix 이용약관&gt;&gt;에 동의합니다</translation>
    </message>
</context>
</TS>
