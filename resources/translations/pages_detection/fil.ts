<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Suriin</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>I-reset ang driver</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Normal ang device at kapaligiran. Makipag-ugnayan sa suporta kung may problema</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>May problema ang device o kapaligiran. Makipag-ugnayan sa suporta kung may problema</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Pagsuri ng problema</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Suriin ang mikropono</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Simulan sa pag-login</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Nabigo ang kahilingan</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Paalala sa mahinang baterya</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Voice broadcast</translation>
    </message>
</context>
</TS>
