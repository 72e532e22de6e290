<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Cliquez pour enregistrer un raccourci</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Appuyez sur le raccourci</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Ouvrir la création IA</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Réinitialiser les fonctions des touches</translation>
    </message>
</context>
</TS>
