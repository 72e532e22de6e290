<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Сбросить драйвер</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Устройство и окружение в порядке. При проблемах обратитесь в поддержку</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Неполадка устройства или окружения. При проблемах обратитесь в поддержку</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Проверка проблем</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Проверка микрофона</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Напоминание о низком заряде</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Голосовые сообщения</translation>
    </message>
</context>
</TS>
