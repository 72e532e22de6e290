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
        <source>当前音量 %ld</source>
        <translation>Текущая громкость %ld</translation>
    </message>
</context>
</TS>
