<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Donanım lazeri</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Vurgula</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Dijital ışık noktası</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Büyüteç</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Birleştirme yöneticisi yok: işaretçi efektleri, başladıkları andaki ekranın durağan bir görüntüsünü gösterir</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>Geri sayım ve uyarı</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 dk</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 dk</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Özel süre (dakika)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Ses tuşu işlevi</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Sesle yazma</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Sesli çeviri</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Sesli arama</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Mikrofon moduna geçildi</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Arama moduna geçildi</translation>
    </message>
</context>
</TS>
