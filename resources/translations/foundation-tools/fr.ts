<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Accès au bureau requis</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Choisissez le dossier du bureau pour autoriser l'accès</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Le nom du dossier ne peut pas être vide</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Le nom du dossier n'est pas valide</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Impossible de trouver le dossier du bureau</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Un fichier portant ce nom existe déjà ; impossible de créer le dossier</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Aucune autorisation d'accès au bureau ; accordez-la dans les réglages du système</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
</context>
</TS>
