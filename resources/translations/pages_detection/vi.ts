<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Đặt lại trình điều khiển</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Chuột</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Thiết bị và môi trường hoạt động bình thường. Nếu có vấn đề, hãy liên hệ hỗ trợ</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Thiết bị hoặc môi trường bất thường. Nếu có vấn đề, hãy liên hệ hỗ trợ</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Kiểm tra sự cố</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Kiểm tra micrô</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Khởi động khi đăng nhập</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Yêu cầu thất bại</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Nhắc pin yếu</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Phát giọng nói</translation>
    </message>
</context>
</TS>
