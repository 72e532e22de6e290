<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Nhấn quá nhanh</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Hãy nói...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Không nghe thấy bạn nói, hãy nhấn phím giọng nói và nói lại</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Không kết nối được máy chủ, vui lòng kiểm tra mạng</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Đã chuyển sang chế độ gõ</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Đã chuyển sang chế độ dịch</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Không dùng được micrô. Vui lòng kiểm tra thiết bị đầu vào âm thanh</translation>
    </message>
</context>
</TS>
