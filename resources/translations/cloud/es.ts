<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Compruebe la red</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Se agotó el tiempo de espera de la solicitud</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Ajustes auxiliares</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
