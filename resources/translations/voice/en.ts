<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Clicking too fast</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Please speak...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Didn't hear you. Press the voice key and speak again</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Could not connect to the server. Please check the network</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Switched to typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Switched to translation mode</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>The microphone is not available. Please check the audio input device</translation>
    </message>
</context>
</TS>
