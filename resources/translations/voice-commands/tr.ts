<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>无法打开文件或文件夹</source>
        <translation>Dosya veya klasör açılamadı</translation>
    </message>
</context>
</TS>
