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
        <source>AI模式</source>
        <translation>Modo IA</translation>
    </message>
    <message>
        <source>普通键盘模式</source>
        <translation>Modo de teclado normal</translation>
    </message>
</context>
</TS>
