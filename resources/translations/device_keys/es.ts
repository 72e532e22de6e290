<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Cambiado al modo de escritura</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Cambiado al modo de traducción</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Cambiado al modo de proyección de pantalla</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>No se encontró el archivo OTA</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Hay una nueva versión disponible. ¿Actualizar ahora?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
