<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Введите путь к аудиофайлу…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Папка по умолчанию: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Идёт распознавание, подождите...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Расшифровка аудио</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>История расшифровок</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Личный словарь</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>История пополнений</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Не удалось прочитать аудиофайл</translation>
    </message>
</context>
</TS>
