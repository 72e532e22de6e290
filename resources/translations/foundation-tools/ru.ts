<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Требуется доступ к рабочему столу</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Выберите папку рабочего стола, чтобы предоставить доступ</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Имя папки не может быть пустым</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Недопустимое имя папки</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Не удалось найти папку рабочего стола</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Файл с таким именем уже существует, папку создать нельзя</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Нет доступа к рабочему столу. Разрешите его в настройках системы</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Не удалось создать папку</translation>
    </message>
</context>
</TS>
