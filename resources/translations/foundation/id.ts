<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>简体中文</source>
        <translation>Tionghoa Sederhana</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Tionghoa Tradisional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Bahasa Jepang</translation>
    </message>
    <message>
        <source>越南语</source>
        <translation>Bahasa Vietnam</translation>
    </message>
    <message>
        <source>俄罗斯语</source>
        <translation>Bahasa Rusia</translation>
    </message>
    <message>
        <source>阿拉伯语</source>
        <translation>Bahasa Arab</translation>
    </message>
    <message>
        <source>德语</source>
        <translation>Bahasa Jerman</translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation>Bahasa Spanyol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Bahasa Prancis</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Bahasa Italia</translation>
    </message>
    <message>
        <source>韩语</source>
        <translation>Bahasa Korea</translation>
    </message>
    <message>
        <source>土耳其语</source>
        <translation>Bahasa Turki</translation>
    </message>
    <message>
        <source>泰语</source>
        <translation>Bahasa Thai</translation>
    </message>
    <message>
        <source>菲律宾语</source>
        <translation>Bahasa Filipina</translation>
    </message>
    <message>
        <source>马来语</source>
        <translation>Bahasa Melayu</translation>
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
        <translation>Deteksi otomatis</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>分</source>
        <translation>menit</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>detik</translation>
    </message>
    <message>
        <source>南非荷兰语</source>
        <translation>Bahasa Afrikaans</translation>
    </message>
    <message>
        <source>孟加拉语</source>
        <translation>Bahasa Bengali</translation>
    </message>
    <message>
        <source>波斯尼亚语</source>
        <translation>Bahasa Bosnia</translation>
    </message>
    <message>
        <source>保加利亚语</source>
        <translation>Bahasa Bulgaria</translation>
    </message>
    <message>
        <source>粤语（繁体）</source>
        <translation>Bahasa Kanton (Tradisional)</translation>
    </message>
    <message>
        <source>加泰罗尼亚语</source>
        <translation>Bahasa Katala</translation>
    </message>
    <message>
        <source>克罗地亚语</source>
        <translation>Bahasa Kroasia</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Bahasa Ceko</translation>
    </message>
    <message>
        <source>丹麦语</source>
        <translation>Bahasa Denmark</translation>
    </message>
    <message>
        <source>荷兰语</source>
        <translation>Bahasa Belanda</translation>
    </message>
    <message>
        <source>爱沙尼亚语</source>
        <translation>Bahasa Estonia</translation>
    </message>
    <message>
        <source>斐济语</source>
        <translation>Bahasa Fiji</translation>
    </message>
    <message>
        <source>芬兰语</source>
        <translation>Bahasa Finlandia</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Bahasa Yunani</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Bahasa Ukraina</translation>
    </message>
    <message>
        <source>海地克里奥尔语</source>
        <translation>Bahasa Kreol Haiti</translation>
    </message>
    <message>
        <source>希伯来语</source>
        <translation>Bahasa Ibrani</translation>
    </message>
    <message>
        <source>印地语</source>
        <translation>Bahasa Hindi</translation>
    </message>
    <message>
        <source>白苗语</source>
        <translation>Bahasa Hmong Daw</translation>
    </message>
    <message>
        <source>匈牙利语</source>
        <translation>Bahasa Hungaria</translation>
    </message>
    <message>
        <source>冰岛语</source>
        <translation>Bahasa Islandia</translation>
    </message>
    <message>
        <source>乌尔都语</source>
        <translation>Bahasa Urdu</translation>
    </message>
    <message>
        <source>斯瓦希里语</source>
        <translation>Bahasa Swahili</translation>
    </message>
    <message>
        <source>克林贡语</source>
        <translation>Bahasa Klingon</translation>
    </message>
    <message>
        <source>拉脱维亚语</source>
        <translation>Bahasa Latvia</translation>
    </message>
    <message>
        <source>立陶宛语</source>
        <translation>Bahasa Lituania</translation>
    </message>
    <message>
        <source>马尔加什语</source>
        <translation>Bahasa Malagasi</translation>
    </message>
    <message>
        <source>威尔士语</source>
        <translation>Bahasa Wales</translation>
    </message>
    <message>
        <source>马耳他语</source>
        <translation>Bahasa Malta</translation>
    </message>
    <message>
        <source>尤卡坦玛雅语</source>
        <translation>Bahasa Maya Yukatek</translation>
    </message>
    <message>
        <source>挪威语</source>
        <translation>Bahasa Norwegia</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Bahasa Persia</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Bahasa Polandia</translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation>Bahasa Portugis</translation>
    </message>
    <message>
        <source>克雷塔罗奥托米语</source>
        <translation>Bahasa Otomi Querétaro</translation>
    </message>
    <message>
        <source>乌兹别克语</source>
        <translation>Bahasa Uzbek</translation>
    </message>
    <message>
        <source>罗马尼亚语</source>
        <translation>Bahasa Rumania</translation>
    </message>
    <message>
        <source>萨摩亚语</source>
        <translation>Bahasa Samoa</translation>
    </message>
    <message>
        <source>塞尔维亚语（西里尔文）</source>
        <translation>Bahasa Serbia (Sirilik)</translation>
    </message>
    <message>
        <source>塞尔维亚语（拉丁文）</source>
        <translation>Bahasa Serbia (Latin)</translation>
    </message>
    <message>
        <source>斯洛伐克语</source>
        <translation>Bahasa Slovakia</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Bahasa Slovenia</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Bahasa Swedia</translation>
    </message>
    <message>
        <source>塔希提语</source>
        <translation>Bahasa Tahiti</translation>
    </message>
    <message>
        <source>泰米尔语</source>
        <translation>Bahasa Tamil</translation>
    </message>
    <message>
        <source>泰卢固语</source>
        <translation>Bahasa Telugu</translation>
    </message>
    <message>
        <source>汤加语</source>
        <translation>Bahasa Tonga</translation>
    </message>
</context>
</TS>
