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
</context>
</TS>
