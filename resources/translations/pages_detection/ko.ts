<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>원클릭 검사</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>드라이버 재설정</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>인터넷</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>장치와 환경이 모두 정상입니다. 문제가 있으면 고객 지원에 문의하세요</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>장치 또는 환경에 이상이 있습니다. 문제가 있으면 고객 지원에 문의하세요</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>문제 검사</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>마이크 검사</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>배터리 부족 알림</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>음성 안내</translation>
    </message>
</context>
</TS>
