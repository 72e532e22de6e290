<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>无法打开文件或文件夹</source>
        <translation>Không thể mở tệp hoặc thư mục</translation>
    </message>
</context>
</TS>
