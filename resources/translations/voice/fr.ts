<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Clic trop rapide</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Parlez...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Nous ne vous avons pas entendu. Appuyez sur la touche vocale et parlez à nouveau</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Connexion au serveur impossible. Vérifiez le réseau</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Mode saisie activé</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Mode traduction activé</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Le microphone n&apos;est pas disponible. Vérifiez le périphérique d&apos;entrée audio</translation>
    </message>
</context>
</TS>
