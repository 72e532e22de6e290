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
        <source>当前音量 %ld</source>
        <translation>Âm lượng hiện tại %ld</translation>
    </message>
</context>
</TS>
