<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>너무 빨리 눌렀습니다</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>말씀하세요...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>음성이 들리지 않았습니다. 음성 키를 누르고 다시 말씀하세요</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>서버에 연결하지 못했습니다. 네트워크를 확인하세요</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>입력 모드로 전환했습니다</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>번역 모드로 전환했습니다</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>마이크를 사용할 수 없습니다. 오디오 입력 장치를 확인하세요</translation>
    </message>
</context>
</TS>
