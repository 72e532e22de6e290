<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Trascrivi</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Inserisci il percorso dell'audio…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Percorso predefinito: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Trascrizione in corso, attendere...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Trascrivi audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Trascrizioni</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Lessico personale</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Cronologia ricariche</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Impossibile leggere il file audio</translation>
    </message>
</context>
</TS>
