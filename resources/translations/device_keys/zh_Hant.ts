<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>切換到打字模式</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>切換到翻譯模式</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>切換到投屏模式</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>沒有找到OTA檔案</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>檢測到有新版本，是否升級？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
