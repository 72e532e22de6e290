<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser matériel</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Mise en évidence</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Point lumineux numérique</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Aucun gestionnaire de composition : les effets du pointeur montrent une image fixe de l'écran tel qu'il était à leur début</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>Compte à rebours et alerte</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Durée personnalisée (min)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Fonction de la touche vocale</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Saisie vocale</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Traduction vocale</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Recherche vocale</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Mode microphone activé</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Mode recherche activé</translation>
    </message>
</context>
</TS>
