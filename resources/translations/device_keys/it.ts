<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Passato alla modalità digitazione</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Passato alla modalità traduzione</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Passato alla modalità proiezione schermo</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>File OTA non trovato</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>È disponibile una nuova versione. Aggiornare ora?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
