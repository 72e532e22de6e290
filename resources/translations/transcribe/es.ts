<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Introduzca la ruta del audio…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Ubicación predeterminada: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Transcribiendo, espere...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Transcribir audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Transcripciones</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Mi vocabulario</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Historial de recargas</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>No se puede leer el archivo de audio</translation>
    </message>
</context>
</TS>
