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
</context>
</TS>
