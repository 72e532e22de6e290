<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Réinitialiser le pilote</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>L'appareil et l'environnement fonctionnent normalement. Contactez l'assistance en cas de problème</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Anomalie de l'appareil ou de l'environnement. Contactez l'assistance en cas de problème</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Détection des problèmes</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Vérifier le micro</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Lancer à l'ouverture de session</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Alerte de batterie faible</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Annonce vocale</translation>
    </message>
</context>
</TS>
