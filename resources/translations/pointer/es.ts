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
    <message>
        <source>倒计时和警告</source>
        <translation>Cuenta atrás y aviso</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Duración propia (min)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Función de la tecla de voz</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Escritura por voz</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Traducción por voz</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Búsqueda por voz</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Cambiado al modo micrófono</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Cambiado al modo búsqueda</translation>
    </message>
</context>
</TS>
