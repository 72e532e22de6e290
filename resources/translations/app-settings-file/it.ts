<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>L'app è stata avviata con le impostazioni predefinite. Il file delle impostazioni precedente è stato conservato come:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Impossibile leggere il file delle impostazioni</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Impossibile salvare le impostazioni</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Impossibile scrivere le impostazioni in questo file. Le modifiche non verranno mantenute dopo l'uscita:
%1</translation>
    </message>
</context>
</TS>
