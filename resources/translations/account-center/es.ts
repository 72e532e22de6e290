<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Acceso con código</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Acceso con contraseña</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Introduce tu teléfono</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Obtener código</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Introduce el código</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Escanea</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>para entrar ya</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Tiempo disponible (min):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Introduce la contraseña actual</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Repite la nueva contraseña</translation>
    </message>
</context>
</TS>
