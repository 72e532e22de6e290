<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Controlla la rete</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Richiesta scaduta</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Impostazioni ausiliarie</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
