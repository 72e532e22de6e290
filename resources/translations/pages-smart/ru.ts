<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Настройки ввода</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Распознавать с пунктуацией</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Режим совместимости набора</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Распознавание длинной речи</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Язык ввода</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Сочетание для голосового ввода</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Сочетание для голосового перевода</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Сочетание для голосового поиска</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Настройки перевода</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Языки перевода</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Перевод выделенного текста</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Перевод снимка экрана</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Система голосового поиска</translation>
    </message>
</context>
</TS>
