<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Paramètres de saisie</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Reconnaître la ponctuation</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Mode de frappe compatible</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Reconnaissance vocale longue</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Langue de saisie</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Raccourci de dictée</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Raccourci de traduction vocale</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Raccourci de recherche vocale</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Paramètres de traduction</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Langues de traduction</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traduire le texte sélectionné</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Traduire une capture d'écran</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Moteur de recherche vocale</translation>
    </message>
</context>
</TS>
