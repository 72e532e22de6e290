<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Zu schnell geklickt</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Bitte sprechen...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Nichts gehört. Drücken Sie die Sprachtaste und sprechen Sie erneut</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Keine Verbindung zum Server. Bitte prüfen Sie das Netzwerk</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Zum Schreibmodus gewechselt</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Zum Übersetzungsmodus gewechselt</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Das Mikrofon ist nicht verfügbar. Bitte prüfen Sie das Audio-Eingabegerät</translation>
    </message>
</context>
</TS>
