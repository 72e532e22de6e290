<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Aplikasi dimulakan dengan tetapan lalai. Fail tetapan sebelumnya disimpan sebagai:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Faham</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Fail tetapan tidak dapat dibaca</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Tetapan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Tetapan tidak dapat ditulis ke fail ini. Perubahan anda tidak akan dikekalkan selepas keluar:
%1</translation>
    </message>
</context>
</TS>
