<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>AI fare hakkında</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>Yazılım sürümü: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>Donanım yazılımı sürümü: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>Sürüm notları </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>Sesle yazma, sesli çeviri, sesli arama, sesli kontrol
Seçili metin çevirisi, ekran görüntüsü tanıma, ekran görüntüsü çevirisi, tuş makroları</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>Cihazı güncelle</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>Alıcıyı güncelle</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>İptal et</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>En son sürüm kullanılıyor</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>Güncelleme başarılı</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>Güncelleme iptal edildi</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Nefes</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>Kayan</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>El</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>Sol el</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>Sağ el</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Loş</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Parlak</translation>
    </message>
</context>
</TS>
