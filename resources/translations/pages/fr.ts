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
        <source>文件</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texte fixe</translation>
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
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Commandes vocales</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Remplissez d'abord tous les champs</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Remplissez à nouveau tous les champs</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Supprimer la commande vocale</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Une fois supprimée, cette commande vocale ne fonctionnera plus !</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Cliquez ici pour ajouter des mots clés, un par ligne</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Échec de la création</translation>
    </message>
</context>
</TS>
