<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Giới thiệu chuột AI</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Phiên bản phần mềm: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Phiên bản firmware: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Ghi chú phiên bản </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Gõ bằng giọng nói, dịch giọng nói, tìm kiếm bằng giọng nói, điều khiển bằng giọng nói
Dịch văn bản chọn, nhận dạng ảnh chụp màn hình, dịch ảnh chụp màn hình, macro phím</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Cập nhật thiết bị</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Cập nhật đầu thu</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Hủy cập nhật</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Đây là phiên bản mới nhất</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Cập nhật thành công</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Cập nhật thất bại</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Đã hủy cập nhật</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Sáng liên tục</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Nhịp thở</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Chạy chữ</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Tay dùng</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Tay trái</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Tay phải</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Sáng</translation>
    </message>
</context>
</TS>
