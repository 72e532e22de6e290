<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>Veuillez vérifier le réseau</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>La requête a expiré</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>Paramètres auxiliaires</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
