<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Aplikasi dimulai dengan pengaturan bawaan. Berkas pengaturan sebelumnya disimpan sebagai:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Berkas pengaturan tidak dapat dibaca</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Pengaturan tidak dapat disimpan</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Pengaturan tidak dapat ditulis ke berkas ini. Perubahan Anda tidak akan disimpan setelah keluar:
%1</translation>
    </message>
</context>
</TS>
