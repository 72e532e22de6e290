<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>ハードウェアレーザー</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>デジタルポインター</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>拡大鏡</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>コンポジットマネージャーがありません：ポインターの効果は開始時の画面の静止画として表示されます</translation>
    </message>
</context>
</TS>
