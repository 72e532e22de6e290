<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Нажмите, чтобы записать сочетание</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Открыть AI-творчество</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Сбросить функции клавиш</translation>
    </message>
</context>
</TS>
