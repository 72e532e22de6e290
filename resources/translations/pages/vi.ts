<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Nhấp để ghi phím tắt</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Hãy nhấn phím tắt</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Mở sáng tạo AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Đặt lại chức năng phím</translation>
    </message>
</context>
</TS>
