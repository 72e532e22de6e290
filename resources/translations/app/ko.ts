<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>스마트 설정</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>소프트웨어 관리</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>개인화 설정</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>펜 설정</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>마이 페이지</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>스마트 감지</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>Quellix 열기</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>Quellix 종료</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>기기가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>배터리가 부족합니다. 충전해 주세요</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>기기가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>기기를 연결하면 사용을 시작할 수 있습니다</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>권한 관리</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>허용해 주세요:</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>기기의 음성 기능에 필요한 권한</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>입력 모니터링</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>화면 기록</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation>는 음성 타이핑 텍스트 입력에 "손쉬운 사용" 권한이 필요합니다</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation>는 마우스\키보드 등 HID 기기의 연결 상태 감지에 "입력 모니터링" 권한이 필요합니다</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation>는 스크린샷 텍스트 인식과 번역에 "화면 기록" 권한이 필요합니다</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>Wayland 세션입니다: 음성 타이핑, 선택 텍스트 번역, 전역 단축키와 스크린샷 번역에는 X11 세션이 필요합니다</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>XTEST 및 XInput2 확장이 있는 X11 세션이 필요합니다</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>수신기의 hidraw 장치를 읽고 쓸 수 없습니다. udev 규칙을 설치한 뒤 수신기를 다시 꽂아 주세요</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>수신기가 감지되지 않았습니다</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>스크린샷 인식에는 X11 세션이 필요합니다</translation>
    </message>
</context>
</TS>
