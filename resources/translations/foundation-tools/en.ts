<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Desktop access required</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Choose the desktop folder to grant access</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>The folder name cannot be empty</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>The folder name is not valid</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Could not find the desktop folder</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>A file with this name already exists, so the folder cannot be created</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>No permission to access the desktop. Please grant it in the system settings</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Could not create the folder</translation>
    </message>
</context>
</TS>
