<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Quellix started with the default settings. Your previous settings file was kept as:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>The settings file could not be read</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Settings cannot be saved</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Settings cannot be written to the file below. Changes you make will not be kept after you quit:
%1</translation>
    </message>
</context>
</TS>
