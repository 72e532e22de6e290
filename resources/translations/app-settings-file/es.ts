<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>La aplicación se inició con la configuración predeterminada. El archivo de configuración anterior se conservó como:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>No se puede leer el archivo de configuración</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>No se puede guardar la configuración</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>No se puede escribir la configuración en este archivo. Los cambios que haga no se conservarán al salir:
%1</translation>
    </message>
</context>
</TS>
