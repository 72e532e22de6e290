<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Haga clic para grabar el atajo</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Texto fijo</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Pulse el atajo</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Abrir creación con IA</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Restablecer funciones de teclas</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Comandos de voz</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Añadir comando propio</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Rellena todos los campos primero</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Vuelve a rellenar todos los campos</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Añadir comando</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>¿Eliminar el comando de voz</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Una vez eliminado, este comando de voz dejará de funcionar.</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Haga clic aquí para añadir palabras clave, una por línea</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Error al crear</translation>
    </message>
</context>
</TS>
