<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Nagsimula ang app gamit ang mga default na setting. Itinabi ang dating file ng mga setting bilang:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Nakuha ko</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Hindi mabasa ang file ng mga setting</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Hindi ma-save ang mga setting</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Hindi maisulat ang mga setting sa file na ito. Hindi mananatili ang mga pagbabago mo pagkatapos lumabas:
%1</translation>
    </message>
</context>
</TS>
