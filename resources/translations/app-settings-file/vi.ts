<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Ứng dụng đã khởi động với cài đặt mặc định. Tệp cài đặt cũ đã được giữ lại với tên:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Không thể đọc tệp cài đặt</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Không thể ghi cài đặt vào tệp dưới đây. Các thay đổi của bạn sẽ không được giữ lại sau khi thoát:
%1</translation>
    </message>
</context>
</TS>
