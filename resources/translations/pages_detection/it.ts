<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Reimposta driver</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Dispositivo e ambiente funzionano normalmente. In caso di problemi contatta l'assistenza</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Anomalia del dispositivo o dell'ambiente. In caso di problemi contatta l'assistenza</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Rilevamento problemi</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Verifica microfono</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Avviso batteria scarica</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Annuncio vocale</translation>
    </message>
</context>
</TS>
