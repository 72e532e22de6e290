<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Impostazioni di input</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Riconosci con punteggiatura</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Modalità di digitazione compatibile</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Riconoscimento vocale lungo</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Lingua di input</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Scorciatoia dettatura</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Scorciatoia traduzione vocale</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Scorciatoia ricerca vocale</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Impostazioni di traduzione</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Lingue di traduzione</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduci testo selezionato</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Traduci screenshot</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Motore di ricerca vocale</translation>
    </message>
</context>
</TS>
