<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Klik terlalu cepat</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Silakan bicara...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Suara Anda tidak terdengar, tekan tombol suara dan bicara lagi</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Gagal terhubung ke server, periksa jaringan</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Beralih ke mode mengetik</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Beralih ke mode terjemahan</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Mikrofon tidak tersedia. Periksa perangkat input audio</translation>
    </message>
</context>
</TS>
