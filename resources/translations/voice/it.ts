<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Clic troppo rapido</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Parla pure...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Non ti abbiamo sentito. Premi il tasto vocale e parla di nuovo</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Impossibile connettersi al server. Controlla la rete</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Passato alla modalità digitazione</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Passato alla modalità traduzione</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Il microfono non è disponibile. Controlla il dispositivo di ingresso audio</translation>
    </message>
</context>
</TS>
