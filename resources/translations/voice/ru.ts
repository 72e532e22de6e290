<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>Слишком частые нажатия</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>Говорите...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>Вас не слышно. Нажмите голосовую клавишу и повторите</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>Не удалось подключиться к серверу. Проверьте сеть</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>Включён режим ввода текста</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Включён режим перевода</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>Микрофон недоступен. Проверьте устройство ввода звука</translation>
    </message>
</context>
</TS>
