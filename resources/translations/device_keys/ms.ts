<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Bertukar ke mod menaip</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Bertukar ke mod terjemahan</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Bertukar ke mod unjuran skrin</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>Fail OTA tidak ditemui</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>Versi baharu tersedia. Kemas kini sekarang?</translation>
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
