<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser phần cứng</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Làm nổi bật</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Điểm sáng kỹ thuật số</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Kính lúp</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Bút vẽ</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Không có trình quản lý tổng hợp: hiệu ứng bút trình chiếu hiển thị ảnh tĩnh của màn hình lúc hiệu ứng bắt đầu</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>Đếm ngược và cảnh báo</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 phút</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Thời gian tùy chỉnh (phút)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Chức năng phím giọng nói</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrô</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Gõ bằng giọng nói</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Dịch giọng nói</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Tìm kiếm bằng giọng nói</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Đã chuyển sang chế độ micrô</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Đã chuyển sang chế độ tìm kiếm</translation>
    </message>
</context>
</TS>
