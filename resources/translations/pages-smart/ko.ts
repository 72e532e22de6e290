<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>입력 설정</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>문장 부호 포함 인식</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>타이핑 호환 모드</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>긴 음성 인식</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>입력 언어</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>음성 입력 단축키</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>음성 번역 단축키</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>음성 검색 단축키</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>번역 설정</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>선택 텍스트 번역</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>스크린샷 번역</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>음성 검색 엔진</translation>
    </message>
</context>
</TS>
