<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>简体中文</source>
        <translation>Cina Ringkas</translation>
    </message>
    <message>
        <source>繁体中文</source>
        <translation>Cina Tradisional</translation>
    </message>
    <message>
        <source>英语</source>
        <translation>Bahasa Inggeris</translation>
    </message>
    <message>
        <source>日语</source>
        <translation>Bahasa Jepun</translation>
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
        <translation>Bahasa Sepanyol</translation>
    </message>
    <message>
        <source>法语</source>
        <translation>Bahasa Perancis</translation>
    </message>
    <message>
        <source>印尼语</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation>Bahasa Itali</translation>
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
        <translation>Kesan automatik</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>分</source>
        <translation>minit</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>saat</translation>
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
        <translation>Bahasa Kantonis (Tradisional)</translation>
    </message>
    <message>
        <source>加泰罗尼亚语</source>
        <translation>Bahasa Catalonia</translation>
    </message>
    <message>
        <source>克罗地亚语</source>
        <translation>Bahasa Croatia</translation>
    </message>
    <message>
        <source>捷克语</source>
        <translation>Bahasa Czech</translation>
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
        <translation>Bahasa Finland</translation>
    </message>
    <message>
        <source>希腊语</source>
        <translation>Bahasa Greek</translation>
    </message>
    <message>
        <source>乌克兰语</source>
        <translation>Bahasa Ukraine</translation>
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
        <translation>Bahasa Hungary</translation>
    </message>
    <message>
        <source>冰岛语</source>
        <translation>Bahasa Iceland</translation>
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
        <translation>Bahasa Lithuania</translation>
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
        <translation>Bahasa Maya Yucatec</translation>
    </message>
    <message>
        <source>挪威语</source>
        <translation>Bahasa Norway</translation>
    </message>
    <message>
        <source>波斯语</source>
        <translation>Bahasa Parsi</translation>
    </message>
    <message>
        <source>波兰语</source>
        <translation>Bahasa Poland</translation>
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
        <translation>Bahasa Romania</translation>
    </message>
    <message>
        <source>萨摩亚语</source>
        <translation>Bahasa Samoa</translation>
    </message>
    <message>
        <source>塞尔维亚语（西里尔文）</source>
        <translation>Bahasa Serbia (Cyril)</translation>
    </message>
    <message>
        <source>塞尔维亚语（拉丁文）</source>
        <translation>Bahasa Serbia (Latin)</translation>
    </message>
    <message>
        <source>斯洛伐克语</source>
        <translation>Bahasa Slovak</translation>
    </message>
    <message>
        <source>斯洛文尼亚语</source>
        <translation>Bahasa Slovenia</translation>
    </message>
    <message>
        <source>瑞典语</source>
        <translation>Bahasa Sweden</translation>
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
