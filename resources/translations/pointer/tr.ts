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
</context>
</TS>
