<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>已使用默认设置启动。原来的设置文件已保留为：
%1</source>
        <translation>기본 설정으로 시작했습니다. 이전 설정 파일은 다음 이름으로 보관되었습니다:
%1</translation>
    </message>
    <message>
        <source>知道了</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>设置文件无法读取</source>
        <translation>설정 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>设置无法保存</source>
        <translation>설정을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>设置无法写入以下文件，退出后所做的更改将不会保留：
%1</source>
        <translation>다음 파일에 설정을 쓸 수 없습니다. 변경한 내용은 종료 후 유지되지 않습니다:
%1</translation>
    </message>
</context>
</TS>
