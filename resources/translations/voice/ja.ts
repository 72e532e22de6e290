<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>クリックが速すぎます</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>話してください...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>音声が聞こえませんでした。音声キーを押してもう一度話してください</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>サーバーに接続できません。ネットワークを確認してください</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>入力モードに切り替えました</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>翻訳モードに切り替えました</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>マイクを使用できません。音声入力デバイスを確認してください</translation>
    </message>
</context>
</TS>
