<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>L'application a démarré avec les réglages par défaut. L'ancien fichier de réglages a été conservé sous :
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Impossible de lire le fichier de réglages</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Impossible d'enregistrer les réglages</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Impossible d'écrire les réglages dans ce fichier. Vos modifications ne seront pas conservées après la fermeture :
%1</translation>
    </message>
</context>
</TS>
