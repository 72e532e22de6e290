<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Yazma moduna geçildi</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Çeviri moduna geçildi</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Ekran yansıtma moduna geçildi</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>OTA dosyası bulunamadı</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Yeni bir sürüm mevcut. Şimdi güncellensin mi?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
</TS>
