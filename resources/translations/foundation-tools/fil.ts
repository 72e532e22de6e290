<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Nakuha ko</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Kailangan ng pahintulot sa desktop</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Piliin ang desktop folder para magbigay ng pahintulot</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Hindi puwedeng walang laman ang pangalan ng folder</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Hindi wasto ang pangalan ng folder</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Hindi makita ang desktop folder</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>May file na may kaparehong pangalan, hindi magawa ang folder</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Walang pahintulot na i-access ang desktop, pakibigay ito sa mga setting ng system</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Hindi nagawa ang folder</translation>
    </message>
</context>
</TS>
