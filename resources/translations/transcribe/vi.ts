<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Duyệt</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Bắt đầu chép</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Nhập đường dẫn âm thanh…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Thư mục lưu mặc định: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Đang chép lời, vui lòng đợi...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Chép lời âm thanh</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Lịch sử chép lời</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Từ điển cá nhân</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Lịch sử nạp tiền</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Không thể đọc tệp âm thanh</translation>
    </message>
</context>
</TS>
