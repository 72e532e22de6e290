<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>Perihal tetikus AI</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Versi perisian: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Versi perisian tegar: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Nota versi </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Menaip dengan suara, terjemahan suara, carian suara, kawalan suara
Terjemahan teks pilihan, pengecaman tangkapan skrin, terjemahan tangkapan skrin, makro kekunci</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Kemas kini peranti</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Kemas kini penerima</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>Batalkan</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>Ini versi terkini</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Kemas kini berjaya</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Kemas kini gagal</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Kemas kini dibatalkan</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Tetap</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Bernafas</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Berlari</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Kelajuan</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Kecerahan</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Warna</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>Tangan</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Rendah</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Malap</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Terang</translation>
    </message>
</context>
</TS>
