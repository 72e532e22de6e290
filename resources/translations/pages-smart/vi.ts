<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Cài đặt nhập</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Nhận dạng có dấu câu</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Chế độ tương thích gõ phím</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Nhận dạng giọng nói dài</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Ngôn ngữ nhập</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Phím tắt gõ bằng giọng nói</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Phím tắt dịch giọng nói</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Phím tắt tìm kiếm giọng nói</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Cài đặt dịch</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Ngôn ngữ dịch</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Dịch văn bản được chọn</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Dịch ảnh chụp màn hình</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Công cụ tìm kiếm giọng nói</translation>
    </message>
</context>
</TS>
