<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Mga setting ng input</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Kilalanin nang may bantas</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Compatible na mode ng pag-type</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Mahabang pagkilala ng boses</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Wika ng input</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Shortcut ng pag-type sa boses</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Shortcut ng pagsasalin sa boses</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Shortcut ng paghahanap sa boses</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Mga setting ng pagsasalin</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Mga wika ng pagsasalin</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Isalin ang piniling teksto</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Isalin ang screenshot</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Search engine ng boses</translation>
    </message>
</context>
</TS>
