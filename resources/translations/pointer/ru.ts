<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Аппаратный лазер</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Цифровая световая точка</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Нет композитного менеджера: эффекты указки показывают неподвижный снимок экрана на момент их включения</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>Обратный отсчёт и предупреждение</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 мин</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Своё время (минуты)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Функция голосовой клавиши</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Голосовой ввод</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Голосовой перевод</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Голосовой поиск</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Режим микрофона</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Режим поиска</translation>
    </message>
</context>
</TS>
