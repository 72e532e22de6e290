<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Проверьте подключение к сети</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Время ожидания запроса истекло</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
