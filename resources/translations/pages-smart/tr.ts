<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>Giriş ayarları</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>Noktalama ile tanı</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>Yazma uyumluluk modu</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>Uzun ses tanıma</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>Giriş dili</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>Sesle yazma kısayolu</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>Sesli çeviri kısayolu</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>Sesli arama kısayolu</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>Çeviri ayarları</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>Çeviri dilleri</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>Seçili metni çevir</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>Ekran görüntüsü çevirisi</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>Sesli arama motoru</translation>
    </message>
</context>
</TS>
