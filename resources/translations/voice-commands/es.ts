<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>无法打开文件或文件夹</source>
        <translation>No se pudo abrir el archivo o la carpeta</translation>
    </message>
</context>
</TS>
