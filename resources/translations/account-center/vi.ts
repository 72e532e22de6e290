<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Đăng nhập bằng mã</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Đăng nhập bằng mật khẩu</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Số điện thoại</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Nhập số điện thoại</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Lấy mã</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Nhập mã xác minh</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Quét mã</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>để đăng nhập ngay</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Biệt danh</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Thời gian còn lại (phút):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Nhập mật khẩu hiện tại</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Nhập mật khẩu mới</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
</context>
</TS>
