<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>已使用預設設定啟動。原來的設定檔已保留為：
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>設定檔無法讀取</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>設定無法儲存</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>設定無法寫入以下檔案，結束後所做的變更將不會保留：
%1</translation>
    </message>
</context>
</TS>
