<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Beralih ke mode mengetik</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Beralih ke mode terjemahan</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Beralih ke mode proyeksi layar</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>File OTA tidak ditemukan</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Versi baru tersedia. Perbarui sekarang?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
