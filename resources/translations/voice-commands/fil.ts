<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>无法打开文件或文件夹</source>
        <translation>Hindi mabuksan ang file o folder</translation>
    </message>
</context>
</TS>
