<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Informazioni sul mouse IA</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Versione software: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Versione firmware: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Note di versione </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Digitazione vocale, traduzione vocale, ricerca vocale, controllo vocale
Traduzione del testo selezionato, riconoscimento screenshot, traduzione screenshot, macro dei tasti</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Aggiorna mouse</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Aggiorna ricevitore</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Hai già l'ultima versione</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Aggiornamento riuscito</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Scorrevole</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Chiaro</translation>
    </message>
</context>
</TS>
