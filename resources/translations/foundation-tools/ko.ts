<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>알겠습니다</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>데스크톱 접근 권한 필요</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>접근 권한을 부여하려면 데스크톱 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>폴더 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>폴더 이름이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>데스크톱 폴더를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>같은 이름의 파일이 있어 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>데스크톱에 접근할 권한이 없습니다. 시스템 설정에서 허용해 주세요</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>폴더를 만들지 못했습니다</translation>
    </message>
</context>
</TS>
