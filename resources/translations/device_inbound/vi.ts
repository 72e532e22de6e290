<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Đã chuyển sang chế độ gõ</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Đã chuyển sang chế độ dịch</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Đã chuyển sang chế độ chiếu màn hình</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Chế độ AI</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Chế độ bàn phím thường</translation>
    </message>
</context>
</TS>
