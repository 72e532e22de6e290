<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Ajustes de entrada</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Reconocer con puntuación</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Modo de escritura compatible</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Reconocimiento de voz largo</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Idioma de entrada</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Atajo de dictado</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Atajo de traducción por voz</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Atajo de búsqueda por voz</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Ajustes de traducción</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Idiomas de traducción</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Traducir texto seleccionado</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Traducir captura de pantalla</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Buscador de la búsqueda por voz</translation>
    </message>
</context>
</TS>
