<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Semak</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Tetapkan semula pemacu</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Tetikus</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Komputer</translation>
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
        <translation>Peranti dan persekitaran berfungsi seperti biasa. Hubungi sokongan jika ada masalah</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Peranti atau persekitaran bermasalah. Hubungi sokongan jika ada masalah</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Pengesanan masalah</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Semak mikrofon</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Mula semasa log masuk</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Permintaan gagal</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Peringatan bateri lemah</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Siaran suara</translation>
    </message>
</context>
</TS>
