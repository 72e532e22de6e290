<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Masyadong mabilis ang pag-click</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Magsalita po...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Hindi ka narinig. Pindutin ang voice key at magsalita muli</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Hindi makakonekta sa server. Pakisuri ang network</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Lumipat sa typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Lumipat sa translation mode</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Hindi magamit ang mikropono. Pakisuri ang audio input device</translation>
    </message>
</context>
</TS>
