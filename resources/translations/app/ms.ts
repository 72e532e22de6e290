<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>Tetapan peranti</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>Tetapan pintar</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Pengurusan perisian</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>Pemperibadian</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>Tetapan pen</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>Pusat peribadi</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>Pengesanan pintar</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Buka Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Keluar Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>Peranti tidak disambungkan</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>Bateri lemah, sila cas</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>Tiada peranti dikesan</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>Sambungkan peranti untuk bermula</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>Pengurusan kebenaran</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>Sila berikan kepada</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>kebenaran yang diperlukan untuk menggunakan ciri suara peranti</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>Kebolehcapaian</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>Pemantauan Input</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>Rakaman Skrin</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> memerlukan kebenaran "Kebolehcapaian" untuk menaip teks dengan suara</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> memerlukan kebenaran "Pemantauan Input" untuk mengesan sambungan tetikus\papan kekunci dan peranti HID lain</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> memerlukan kebenaran "Rakaman Skrin" untuk mengecam dan menterjemah teks dalam tangkapan skrin</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Ini sesi Wayland: taipan suara, terjemahan teks terpilih, pintasan global dan terjemahan tangkapan skrin memerlukan sesi X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>Memerlukan sesi X11 dengan sambungan XTEST dan XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>Tidak dapat membaca dan menulis nod hidraw penerima; pasang peraturan udev kemudian cabut dan pasang semula penerima</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>Tiada penerima dikesan</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>Pengecaman tangkapan skrin memerlukan sesi X11</translation>
    </message>
</context>
</TS>
