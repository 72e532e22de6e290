<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>点击太快了</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>请说话...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>没有听到您说话，请按语音键重说</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>连接服务器失败,请检查网络</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>切换到打字模式</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>切换到翻译模式</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>麦克风不可用,请检查音频输入设备</translation>
    </message>
</context>
</TS>
