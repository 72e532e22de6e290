<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Ajustes inteligentes</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Gestión de software</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Ajustes del lápiz</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Centro personal</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Detección inteligente</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Abrir Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Salir de Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Batería baja, cárguela</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>No se ha detectado ningún dispositivo</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Conecte un dispositivo para empezar</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Gestión de permisos</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Conceda a</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>los permisos necesarios para usar las funciones de voz del dispositivo</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Supervisión de entrada</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> necesita el permiso "Accesibilidad" para escribir texto por voz</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> necesita el permiso "Supervisión de entrada" para detectar la conexión de ratones\teclados y otros dispositivos HID</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> necesita el permiso "Grabación de pantalla" para reconocer y traducir texto en capturas de pantalla</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Esta es una sesión Wayland: la escritura por voz, la traducción del texto seleccionado, los atajos globales y la traducción de capturas necesitan una sesión X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Necesita una sesión X11 con las extensiones XTEST y XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>No se puede leer ni escribir el nodo hidraw del receptor; instale la regla udev y vuelva a conectar el receptor</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>No se ha detectado ningún receptor</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>El reconocimiento de capturas necesita una sesión X11</translation>
    </message>
</context>
</TS>
