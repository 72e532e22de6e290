<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Cài đặt thiết bị</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Cài đặt thông minh</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Quản lý phần mềm</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Cá nhân hóa</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Cài đặt bút</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Trung tâm cá nhân</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Phát hiện thông minh</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Mở Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Thoát Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Thiết bị chưa kết nối</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Pin yếu, vui lòng sạc</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Không phát hiện thiết bị</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Kết nối thiết bị để bắt đầu sử dụng</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Quản lý quyền</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Vui lòng cấp cho</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>các quyền cần thiết để dùng tính năng giọng nói của thiết bị</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Trợ năng</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Giám sát đầu vào</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Ghi màn hình</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> cần quyền "Trợ năng" để nhập văn bản bằng giọng nói</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> cần quyền "Giám sát đầu vào" để phát hiện trạng thái kết nối của chuột\bàn phím và thiết bị HID khác</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> cần quyền "Ghi màn hình" để nhận dạng và dịch văn bản trong ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Đây là phiên Wayland: nhập liệu bằng giọng nói, dịch văn bản được chọn, phím tắt toàn cục và dịch ảnh chụp màn hình cần phiên X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Cần phiên X11 có các phần mở rộng XTEST và XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Không thể đọc và ghi thiết bị hidraw của bộ thu; hãy cài quy tắc udev rồi rút và cắm lại bộ thu</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Không phát hiện bộ thu</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Nhận dạng ảnh chụp màn hình cần phiên X11</translation>
    </message>
</context>
</TS>
