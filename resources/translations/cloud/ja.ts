<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>ネットワークを確認してください</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>補助設定</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
