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
        <source>没有找到OTA文件</source>
        <translation>Không tìm thấy tệp OTA</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Đã có phiên bản mới. Cập nhật ngay?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
