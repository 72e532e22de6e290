<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Tetapan input</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Kenal pasti dengan tanda baca</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Mod serasi menaip</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Pengecaman suara panjang</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Bahasa input</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Pintasan menaip suara</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Pintasan terjemahan suara</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Pintasan carian suara</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Tetapan terjemahan</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Bahasa terjemahan</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Terjemah teks terpilih</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Terjemah tangkapan skrin</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Enjin carian suara</translation>
    </message>
</context>
</TS>
