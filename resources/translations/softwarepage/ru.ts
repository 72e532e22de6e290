<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Об AI-мыши</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Версия ПО: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Версия прошивки: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>О версии </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Голосовой ввод, голосовой перевод, голосовой поиск, голосовое управление
Перевод выделенного текста, распознавание снимков экрана, перевод снимков экрана, макросы клавиш</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Обновить мышь</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Обновить приёмник</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Установлена последняя версия</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Обновление отменено</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Бегущий</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Рука</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Левая</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Правая</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Тускло</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Ярко</translation>
    </message>
</context>
</TS>
