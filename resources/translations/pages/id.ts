<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Klik untuk merekam pintasan</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Halaman web</translation>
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
        <translation>Buka kreasi AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Atur ulang fungsi tombol</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Buat</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Perintah suara</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Tambah perintah khusus</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Isi semua kolom terlebih dahulu</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Isi ulang semua kolom</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Kata kunci</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Tambah perintah</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Hapus perintah suara</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Setelah dihapus, perintah suara ini tidak akan berfungsi lagi!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Gagal menghapus</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Klik di sini untuk menambah kata kunci, satu per baris</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Gagal membuat</translation>
    </message>
</context>
</TS>
