<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>既定の設定で起動しました。元の設定ファイルは次の名前で保存されています：
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>設定ファイルを読み込めません</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>設定を保存できません</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>次のファイルに設定を書き込めません。終了すると、行った変更は保持されません：
%1</translation>
    </message>
</context>
</TS>
