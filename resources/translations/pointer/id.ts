<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>Laser perangkat</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>Sorot</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>Titik cahaya digital</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>Kaca pembesar</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>Pena</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>Tidak ada pengelola komposit: efek penunjuk menampilkan gambar diam layar saat efek dimulai</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>Hitung mundur dan peringatan</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 mnt</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 mnt</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 mnt</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>Durasi khusus (menit)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>Fungsi tombol suara</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>Mengetik dengan suara</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>Terjemahan suara</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>Pencarian suara</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>Beralih ke mode mikrofon</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>Beralih ke mode pencarian</translation>
    </message>
</context>
</TS>
