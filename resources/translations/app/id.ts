<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Pengaturan perangkat</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Pengaturan pintar</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Manajemen perangkat lunak</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Personalisasi</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Pengaturan pena</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Pusat pribadi</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Deteksi pintar</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Buka Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Keluar dari Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Perangkat tidak terhubung</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Baterai lemah, harap isi daya</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Tidak ada perangkat terdeteksi</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Hubungkan perangkat untuk mulai</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Manajemen izin</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Harap berikan kepada</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>izin yang diperlukan untuk memakai fitur suara perangkat</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Aksesibilitas</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Pemantauan Input</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Perekaman Layar</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> memerlukan izin "Aksesibilitas" untuk mengetik teks dengan suara</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> memerlukan izin "Pemantauan Input" untuk mendeteksi koneksi mouse\keyboard dan perangkat HID lain</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> memerlukan izin "Perekaman Layar" untuk mengenali dan menerjemahkan teks pada tangkapan layar</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Ini sesi Wayland: pengetikan suara, terjemahan teks terpilih, pintasan global, dan terjemahan tangkapan layar memerlukan sesi X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Memerlukan sesi X11 dengan ekstensi XTEST dan XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Tidak dapat membaca dan menulis node hidraw penerima; pasang aturan udev lalu cabut dan colok kembali penerima</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Tidak ada penerima terdeteksi</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Pengenalan tangkapan layar memerlukan sesi X11</translation>
    </message>
</context>
</TS>
