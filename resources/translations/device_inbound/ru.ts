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
        <source>AI模式</source>
        <translation>Режим ИИ</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Обычный режим клавиатуры</translation>
    </message>
</context>
</TS>
