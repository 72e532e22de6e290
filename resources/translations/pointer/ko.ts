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
    <message>
        <source>倒计时和警告</source>
        <translation>카운트다운 및 경고</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>사용자 지정 시간(분)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>음성 키 기능</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>음성 입력</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>음성 번역</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>음성 검색</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>마이크 모드로 전환됨</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>검색 모드로 전환됨</translation>
    </message>
</context>
</TS>
