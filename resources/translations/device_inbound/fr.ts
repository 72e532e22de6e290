<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Mode saisie activé</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Mode traduction activé</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Mode projection d'écran activé</translation>
    </message>
    <message>
        <source>AI模式</source>
        <translation>Mode IA</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Mode clavier standard</translation>
    </message>
</context>
</TS>
