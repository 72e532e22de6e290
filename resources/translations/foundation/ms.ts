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
</context>
</TS>
