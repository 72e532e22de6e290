<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Zugriff auf den Desktop erforderlich</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Wählen Sie den Desktop-Ordner aus, um den Zugriff zu erlauben</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Der Ordnername darf nicht leer sein</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Der Ordnername ist ungültig</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Der Desktop-Ordner wurde nicht gefunden</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden; der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Kein Zugriff auf den Desktop. Bitte erlauben Sie ihn in den Systemeinstellungen</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Der Ordner konnte nicht erstellt werden</translation>
    </message>
</context>
</TS>
