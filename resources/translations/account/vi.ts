<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Đăng ký</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Thông tin không được để trống</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Số điện thoại/Email</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ghi nhớ mật khẩu</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Quên mật khẩu</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Gửi mã</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> giây để gửi lại</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Mã xác minh</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Đăng ký thất bại</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Đăng nhập thất bại</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Đăng nhập thành công</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Không lấy được mã</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Đổi mật khẩu thất bại</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Đã đổi mật khẩu</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Đặt lại mật khẩu</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Mật khẩu không khớp</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Vui lòng nhập số điện thoại hoặc email</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Vui lòng nhập mã xác minh</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Vui lòng nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Vui lòng đăng nhập</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Nạp tiền</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Hết hạn</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Không lấy được thông tin thành viên</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Thiết bị của tôi</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Tự động xóa bản ghi</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Tắt đèn khi ghi âm</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Pin:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Phần mềm:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Phiên bản </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Vui lòng đọc và đồng ý &lt;&lt;Chính sách quyền riêng tư Quellix&gt;&gt; và &lt;&lt;Thỏa thuận người dùng Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Tôi đã đọc và đồng ý &lt;&lt;Chính sách quyền riêng tư Quellix&gt;&gt; và &lt;&lt;Thỏa thuận người dùng Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
