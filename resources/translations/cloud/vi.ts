<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Lỗi hệ thống</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Vui lòng kiểm tra mạng</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Yêu cầu đã hết thời gian chờ</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Cài đặt phụ trợ</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
