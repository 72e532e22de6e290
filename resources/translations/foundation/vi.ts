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
    <message>
        <source>南非荷兰语</source>
        <translation>Tiếng Afrikaans</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Tiếng Bengal</translation>
    </message>
    <message>
        <source>波斯尼亚语</source>
        <translation>Tiếng Bosnia</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Tiếng Bulgaria</translation>
    </message>
    <message>
        <source>粤语（繁体）</source>
        <translation>Tiếng Quảng Đông (Phồn thể)</translation>
    </message>
    <message>
        <source>加泰罗尼亚语</source>
        <translation>Tiếng Catalan</translation>
    </message>
    <message>
        <source>克罗地亚语</source>
        <translation>Tiếng Croatia</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Tiếng Séc</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Tiếng Đan Mạch</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Tiếng Hà Lan</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Tiếng Estonia</translation>
    </message>
    <message>
        <source>斐济语</source>
        <translation>Tiếng Fiji</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Tiếng Phần Lan</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Tiếng Ukraina</translation>
    </message>
    <message>
        <source>海地克里奥尔语</source>
        <translation>Tiếng Creole Haiti</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Tiếng Hindi</translation>
    </message>
    <message>
        <source>白苗语</source>
        <translation>Tiếng H'Mông Trắng</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Tiếng Hungary</translation>
    </message>
    <message>
        <source>冰岛语</source>
        <translation>Tiếng Iceland</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Tiếng Urdu</translation>
    </message>
    <message>
        <source>斯瓦希里语</source>
        <translation>Tiếng Swahili</translation>
    </message>
    <message>
        <source>克林贡语</source>
        <translation>Tiếng Klingon</translation>
    </message>
    <message>
        <source>拉脱维亚语</source>
        <translation>Tiếng Latvia</translation>
    </message>
    <message>
        <source>立陶宛语</source>
        <translation>Tiếng Litva</translation>
    </message>
    <message>
        <source>马尔加什语</source>
        <translation>Tiếng Malagasy</translation>
    </message>
    <message>
        <source>威尔士语</source>
        <translation>Tiếng Wales</translation>
    </message>
    <message>
        <source>马耳他语</source>
        <translation>Tiếng Malta</translation>
    </message>
    <message>
        <source>尤卡坦玛雅语</source>
        <translation>Tiếng Maya Yucatec</translation>
    </message>
    <message>
        <source>挪威语</source>
        <translation>Tiếng Na Uy</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Tiếng Ba Tư</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Tiếng Ba Lan</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>克雷塔罗奥托米语</source>
        <translation>Tiếng Otomi Querétaro</translation>
    </message>
    <message>
        <source>乌兹别克语</source>
        <translation>Tiếng Uzbek</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Tiếng Romania</translation>
    </message>
    <message>
        <source>萨摩亚语</source>
        <translation>Tiếng Samoa</translation>
    </message>
    <message>
        <source>塞尔维亚语（西里尔文）</source>
        <translation>Tiếng Serbia (Chữ Kirin)</translation>
    </message>
    <message>
        <source>塞尔维亚语（拉丁文）</source>
        <translation>Tiếng Serbia (Chữ Latinh)</translation>
    </message>
    <message>
        <source>斯洛伐克语</source>
        <translation>Tiếng Slovak</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Tiếng Slovenia</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Tiếng Thụy Điển</translation>
    </message>
    <message>
        <source>塔希提语</source>
        <translation>Tiếng Tahiti</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Tiếng Tamil</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Tiếng Telugu</translation>
    </message>
    <message>
        <source>汤加语</source>
        <translation>Tiếng Tonga</translation>
    </message>
</context>
</TS>
