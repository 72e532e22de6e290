<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>클릭하여 단축키 기록</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>AI 창작 열기</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>키 기능 초기화</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>실행 경로</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>명령어</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>사용자 명령 추가</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>모두 입력한 후 만드세요</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>다시 모두 입력한 후 만드세요</translation>
    </message>
</context>
</TS>
