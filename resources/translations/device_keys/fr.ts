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
        <source>没有找到OTA文件</source>
        <translation>Fichier OTA introuvable</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Une nouvelle version est disponible. Mettre à jour ?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
