<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Transcrire</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Saisissez le chemin de l'audio…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Emplacement par défaut : </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Transcription en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Transcrire un audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Mon lexique</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Historique des recharges</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Impossible de lire le fichier audio</translation>
    </message>
</context>
</TS>
