<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Умные настройки</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Управление ПО</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Персонализация</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Настройки пера</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Личный кабинет</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Умная диагностика</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Открыть Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Выйти из Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Устройство не подключено</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Низкий заряд, зарядите устройство</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Устройство не обнаружено</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Подключите устройство, чтобы начать работу</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Управление разрешениями</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Предоставьте</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>разрешения, необходимые для голосовых функций устройства</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Универсальный доступ</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Мониторинг ввода</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Запись экрана</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> требуется разрешение «Универсальный доступ» для голосового ввода текста</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> требуется разрешение «Мониторинг ввода» для определения подключения мышей\клавиатур и других HID-устройств</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> требуется разрешение «Запись экрана» для распознавания и перевода текста на снимках экрана</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Это сеанс Wayland: голосовой ввод, перевод выделенного текста, глобальные сочетания клавиш и перевод снимков экрана требуют сеанса X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Нужен сеанс X11 с расширениями XTEST и XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Нет доступа на чтение и запись к узлу hidraw приёмника; установите правило udev и переподключите приёмник</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Приёмник не обнаружен</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Для распознавания снимков экрана нужен сеанс X11</translation>
    </message>
</context>
</TS>
