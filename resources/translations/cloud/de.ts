<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Bitte überprüfen Sie das Netzwerk</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Zusatzeinstellungen</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
