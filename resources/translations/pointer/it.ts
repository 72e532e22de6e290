<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser hardware</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Punto luce digitale</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Lente d'ingrandimento</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Nessun gestore di composizione: gli effetti del puntatore mostrano un'immagine fissa dello schermo com'era al loro avvio</translation>
    </message>
</context>
</TS>
