<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>La información no puede estar vacía</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Teléfono/Correo</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Olvidé la contraseña</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> s para reenviar</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Código de verificación</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Repite la contraseña</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Error en el registro</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>No se pudo obtener el código</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>No se pudo cambiar la contraseña</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Contraseña cambiada</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Introduce un teléfono o correo</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Introduce el código de verificación</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Confirma la contraseña</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Inicia sesión</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>No se pudo obtener la información del miembro</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Mi dispositivo</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Borrar grabaciones automáticamente</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Luz apagada al grabar</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Lee y acepta primero la &lt;&lt;Política de privacidad de Quellix&gt;&gt; y el &lt;&lt;Acuerdo de usuario de Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Acepto la &lt;&lt;Política de privacidad de Quellix&gt;&gt; y el &lt;&lt;Acuerdo de usuario de Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
