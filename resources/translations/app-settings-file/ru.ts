<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Приложение запущено с настройками по умолчанию. Прежний файл настроек сохранён как:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Не удаётся прочитать файл настроек</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Не удаётся записать настройки в этот файл. Внесённые изменения не сохранятся после выхода:
%1</translation>
    </message>
</context>
</TS>
