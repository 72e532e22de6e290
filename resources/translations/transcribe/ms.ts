<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Semak imbas</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Simpan sebagai</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Mula transkripsi</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Masukkan laluan audio…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Lokasi simpan lalai: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Sedang mentranskripsi, sila tunggu...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Transkripsi audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Sejarah transkripsi</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Kamus peribadi</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Sejarah tambah nilai</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Tidak dapat membaca fail audio</translation>
    </message>
</context>
</TS>
