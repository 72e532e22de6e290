<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Pulsación demasiado rápida</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Hable, por favor...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>No le hemos oído. Pulse la tecla de voz y vuelva a hablar</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>No se pudo conectar al servidor. Compruebe la red</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Cambiado al modo de escritura</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Cambiado al modo de traducción</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>El micrófono no está disponible. Compruebe el dispositivo de entrada de audio</translation>
    </message>
</context>
</TS>
