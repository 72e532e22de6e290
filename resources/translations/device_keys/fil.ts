<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>Lumipat sa typing mode</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>Lumipat sa translation mode</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>Lumipat sa screen casting mode</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>Hindi nahanap ang OTA file</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>May bagong bersyon. I-update ngayon?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
