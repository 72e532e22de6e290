<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Çok hızlı tıklandı</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Lütfen konuşun...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Sizi duyamadık, ses tuşuna basıp tekrar konuşun</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Sunucuya bağlanılamadı, lütfen ağı kontrol edin</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Yazma moduna geçildi</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Çeviri moduna geçildi</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Mikrofon kullanılamıyor. Lütfen ses giriş aygıtını kontrol edin</translation>
    </message>
</context>
</TS>
