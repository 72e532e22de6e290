<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Restablecer controlador</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>El dispositivo y el entorno funcionan con normalidad. Si tiene problemas, contacte con soporte</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Hay un problema en el dispositivo o el entorno. Si persiste, contacte con soporte</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Detección de problemas</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Comprobar micrófono</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Aviso de batería baja</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Anuncio por voz</translation>
    </message>
</context>
</TS>
