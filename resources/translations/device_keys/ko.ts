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
        <source>没有找到OTA文件</source>
        <translation>OTA 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>检测到有新版本，是否升级？</source>
        <translation>새 버전이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>확인</translation>
    </message>
</context>
</TS>
