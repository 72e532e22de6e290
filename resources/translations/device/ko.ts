<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>切换到打字模式</source>
        <translation>입력 모드로 전환했습니다</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>번역 모드로 전환했습니다</translation>
    </message>
    <message>
        <source>切换到投屏模式</source>
        <translation>화면 투사 모드로 전환했습니다</translation>
    </message>
    <message>
        <source>当前音量 %ld</source>
        <translation>현재 볼륨 %ld</translation>
    </message>
</context>
</TS>
