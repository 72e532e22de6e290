<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Yazıya dök</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Ses dosyası yolunu girin…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Varsayılan kayıt yeri: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Yazıya dökülüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Sesi yazıya dök</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Dökümler</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Kişisel sözlük</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Yükleme geçmişi</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Ses dosyası okunamıyor</translation>
    </message>
</context>
</TS>
