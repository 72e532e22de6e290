<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Accesso al desktop necessario</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Scegli la cartella del desktop per concedere l'accesso</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Il nome della cartella non può essere vuoto</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Il nome della cartella non è valido</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Impossibile trovare la cartella del desktop</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Esiste già un file con lo stesso nome; impossibile creare la cartella</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Nessun permesso di accesso al desktop; concedilo nelle impostazioni di sistema</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Impossibile creare la cartella</translation>
    </message>
</context>
</TS>
