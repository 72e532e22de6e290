<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>하드웨어 레이저</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>강조 표시</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>디지털 광점</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>컴포지팅 관리자가 없습니다: 포인터 효과는 시작 시점 화면의 정지 화면으로 표시됩니다</translation>
    </message>
</context>
</TS>
