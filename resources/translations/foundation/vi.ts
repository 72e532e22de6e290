<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>简体中文</source>
        <translation>Tiếng Trung (Giản thể)</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tiếng Trung (Phồn thể)</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>俄罗斯语</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Tiếng Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Tiếng Ý</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Tiếng Philippines</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Tiếng Mã Lai</translation>
    </message>
    <message>
        <source>百度</source>
        <translation>Baidu</translation>
    </message>
    <message>
        <source>谷歌</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>雅虎</source>
        <translation>Yahoo</translation>
    </message>
    <message>
        <source>自动检测</source>
        <translation>Tự động phát hiện</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>分</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>giây</translation>
    </message>
</context>
</TS>
