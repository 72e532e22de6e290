<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>변환 시작</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>오디오 경로를 입력하세요…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>기본 저장 경로: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>변환 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>변환 기록</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>개인 사전</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>충전 기록</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>오디오 파일을 읽을 수 없습니다</translation>
    </message>
</context>
</TS>
