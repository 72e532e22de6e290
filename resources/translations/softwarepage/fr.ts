<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>À propos de la souris IA</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Version du logiciel : </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Version du micrologiciel : </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Notes de version </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Saisie vocale, traduction vocale, recherche vocale, commande vocale
Traduction du texte sélectionné, reconnaissance de captures, traduction de captures, macros de touches</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>MAJ appareil</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>MAJ récepteur</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Vous avez la dernière version</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Mise à jour annulée</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Éteint</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Défilant</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Clair</translation>
    </message>
</context>
</TS>
