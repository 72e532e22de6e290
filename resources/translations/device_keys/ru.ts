<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Включён режим ввода текста</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Включён режим перевода</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Включён режим трансляции экрана</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>Файл OTA не найден</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Доступна новая версия. Обновить?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
