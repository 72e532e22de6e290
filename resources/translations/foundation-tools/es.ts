<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Se necesita acceso al escritorio</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Selecciona la carpeta del escritorio para conceder el acceso</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>El nombre de la carpeta no puede estar vacío</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>El nombre de la carpeta no es válido</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>No se pudo obtener la carpeta del escritorio</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Ya existe un archivo con ese nombre; no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>No hay permiso para acceder al escritorio; concédelo en la configuración del sistema</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>No se pudo crear la carpeta</translation>
    </message>
</context>
</TS>
