<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Láser físico</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Punto de luz digital</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Sin gestor de composición: los efectos del puntero muestran una imagen fija de la pantalla tal como estaba al empezar</translation>
    </message>
</context>
</TS>
