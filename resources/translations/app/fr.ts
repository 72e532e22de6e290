<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Réglages de l’appareil</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Réglages intelligents</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Gestion des logiciels</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Réglages du stylet</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Espace personnel</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Détection intelligente</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Ouvrir Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Quitter Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Batterie faible, veuillez recharger</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Connectez un appareil pour commencer</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Gestion des autorisations</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Veuillez accorder à</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>les autorisations nécessaires aux fonctions vocales de l’appareil</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Surveillance de l’entrée</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> a besoin de l’autorisation « Accessibilité » pour saisir du texte à la voix</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> a besoin de l’autorisation « Surveillance de l’entrée » pour détecter la connexion des souris\claviers et autres périphériques HID</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> a besoin de l’autorisation « Enregistrement de l’écran » pour reconnaître et traduire le texte des captures d’écran</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Session Wayland : la saisie vocale, la traduction du texte sélectionné, les raccourcis globaux et la traduction de captures nécessitent une session X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Nécessite une session X11 avec les extensions XTEST et XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Impossible de lire et d’écrire le nœud hidraw du récepteur ; installez la règle udev puis rebranchez le récepteur</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Aucun récepteur détecté</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>La reconnaissance des captures nécessite une session X11</translation>
    </message>
</context>
</TS>
