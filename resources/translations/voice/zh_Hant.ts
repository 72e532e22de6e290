<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>點擊太快了</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>請說話...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>沒有聽到您說話，請按語音鍵重說</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>連接伺服器失敗,請檢查網路</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>切換到打字模式</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>切換到翻譯模式</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>麥克風無法使用,請檢查音訊輸入裝置</translation>
    </message>
</context>
</TS>
