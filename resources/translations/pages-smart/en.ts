<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Input settings</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Punctuation in recognition</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Typing-compatible mode</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Long voice recognition</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Input language</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Voice typing shortcut</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Voice translation shortcut</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Voice search shortcut</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Translation settings</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Translation languages</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Selected-text translation</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Screenshot translation</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Voice search engine</translation>
    </message>
</context>
</TS>
