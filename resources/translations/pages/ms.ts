<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Klik untuk merakam pintasan</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Laman web</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Teks tetap</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Tekan pintasan</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Buka ciptaan AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Tetapkan semula fungsi kekunci</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Cipta</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Sasaran</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Arahan suara</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Tambah arahan tersuai</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Isi semua medan dahulu</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Isi semula semua medan</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Kata kunci</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Tambah arahan</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Padam arahan suara</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Selepas dipadam, arahan suara ini tidak akan berfungsi lagi!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Gagal memadam</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Klik di sini untuk menambah kata kunci, satu setiap baris</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Gagal mencipta</translation>
    </message>
</context>
</TS>
