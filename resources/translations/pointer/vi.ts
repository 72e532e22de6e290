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
</context>
</TS>
