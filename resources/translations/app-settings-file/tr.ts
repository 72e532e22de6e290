<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>Uygulama varsayılan ayarlarla başlatıldı. Önceki ayar dosyası şu adla saklandı:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>Ayar dosyası okunamıyor</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>Ayarlar kaydedilemiyor</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>Ayarlar bu dosyaya yazılamıyor. Yaptığınız değişiklikler çıkıştan sonra korunmayacak:
%1</translation>
    </message>
</context>
</TS>
