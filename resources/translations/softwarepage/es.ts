<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Acerca del ratón IA</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Versión del software: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Versión del firmware: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Notas de la versión </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Escritura por voz, traducción por voz, búsqueda por voz, control por voz
Traducción de texto seleccionado, reconocimiento de capturas, traducción de capturas, macros de teclas</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Actualizar ratón</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Actualizar receptor</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Ya tiene la versión más reciente</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Actualización cancelada</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Marquesina</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Claro</translation>
    </message>
</context>
</TS>
