<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Impostazioni intelligenti</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Gestione software</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personalizzazione</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Impostazioni penna</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Area personale</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Rilevamento intelligente</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Apri Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Esci da Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Dispositivo non connesso</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Batteria scarica, ricaricare</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Nessun dispositivo rilevato</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Collega un dispositivo per iniziare</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Gestione autorizzazioni</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Concedi a</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>le autorizzazioni necessarie per le funzioni vocali del dispositivo</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Monitoraggio input</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Registrazione schermo</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> richiede l’autorizzazione "Accessibilità" per scrivere testo con la voce</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> richiede l’autorizzazione "Monitoraggio input" per rilevare la connessione di mouse\tastiere e altri dispositivi HID</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> richiede l’autorizzazione "Registrazione schermo" per riconoscere e tradurre il testo negli screenshot</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Sessione Wayland: dettatura vocale, traduzione del testo selezionato, scorciatoie globali e traduzione degli screenshot richiedono una sessione X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Richiede una sessione X11 con le estensioni XTEST e XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Impossibile leggere e scrivere il nodo hidraw del ricevitore; installa la regola udev, poi scollega e ricollega il ricevitore</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Nessun ricevitore rilevato</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Il riconoscimento degli screenshot richiede una sessione X11</translation>
    </message>
</context>
</TS>
