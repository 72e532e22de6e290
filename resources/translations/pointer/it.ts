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
    <message>
        <source>倒计时和警告</source>
        <translation>Conto alla rovescia e avviso</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 min</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Durata personalizzata (min)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Funzione del tasto vocale</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Digitazione vocale</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Traduzione vocale</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Ricerca vocale</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Passato alla modalità microfono</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Passato alla modalità ricerca</translation>
    </message>
</context>
</TS>
