<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>切换到打字模式</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>切换到翻译模式</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>切换到投屏模式</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>没有找到OTA文件</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>检测到有新版本，是否升级？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
