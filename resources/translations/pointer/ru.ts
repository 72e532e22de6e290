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
</context>
</TS>
