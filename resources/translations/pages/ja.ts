<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>クリックしてショートカットを記録</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>ショートカットを押してください</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>AIクリエイションを開く</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>キー機能をリセット</translation>
    </message>
</context>
</TS>
