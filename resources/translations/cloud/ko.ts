<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统错误</source>
        <translation>시스템 오류</translation>
    </message>
    <message>
        <source>请检查网络</source>
        <translation>네트워크를 확인하세요</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>요청 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>辅助设置</source>
        <translation>보조 설정</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
</context>
</TS>
