<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>入力モードに切り替えました</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>翻訳モードに切り替えました</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>画面投影モードに切り替えました</translation>
    </message>
    <message>
        <source>没有找到OTA文件</source>
        <translation>OTAファイルが見つかりません</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>新しいバージョンがあります。アップデートしますか？</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
