<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Akıllı ayarlar</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Yazılım yönetimi</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Kişiselleştirme</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Kalem ayarları</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Kişisel merkez</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Akıllı algılama</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Quellix’i aç</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Quellix’ten çık</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Pil zayıf, lütfen şarj edin</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Cihaz algılanmadı</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Başlamak için bir cihaz bağlayın</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>İzin yönetimi</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Lütfen izin verin:</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>cihazın ses özelliklerini kullanmak için gereken izinler</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Girdi İzleme</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Ekran Kaydı</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation>, sesle metin yazmak için "Erişilebilirlik" iznine ihtiyaç duyar</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation>, fare\klavye ve diğer HID cihazlarının bağlantısını algılamak için "Girdi İzleme" iznine ihtiyaç duyar</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation>, ekran görüntülerindeki metni tanımak ve çevirmek için "Ekran Kaydı" iznine ihtiyaç duyar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Bu bir Wayland oturumu: sesle yazma, seçili metin çevirisi, genel kısayollar ve ekran görüntüsü çevirisi X11 oturumu gerektirir</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>XTEST ve XInput2 uzantılarına sahip bir X11 oturumu gerekir</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Alıcının hidraw düğümü okunamıyor ve yazılamıyor; udev kuralını kurun, ardından alıcıyı çıkarıp yeniden takın</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Alıcı algılanmadı</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Ekran görüntüsü tanıma X11 oturumu gerektirir</translation>
    </message>
</context>
</TS>
