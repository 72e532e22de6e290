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
</context>
</TS>
