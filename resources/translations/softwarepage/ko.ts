<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>AI 마우스 정보</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>소프트웨어 버전: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>펌웨어 버전: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>버전 정보 </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>음성 입력, 음성 번역, 음성 검색, 음성 제어
선택 텍스트 번역, 스크린샷 인식, 스크린샷 번역, 키 매크로</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>장치 업데이트</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>수신기 업데이트</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>업데이트 취소</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>최신 버전입니다</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>업데이트 취소됨</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>마키</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>사용 손</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>왼손</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>오른손</translation>
    </message>
    <message>
        <source>低</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>高</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>밝게</translation>
    </message>
</context>
</TS>
