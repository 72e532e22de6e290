<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Haga clic para grabar el atajo</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Pulse el atajo</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Abrir creación con IA</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Restablecer funciones de teclas</translation>
    </message>
</context>
</TS>
