<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Click to record shortcut</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Press the shortcut</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Open AI creation</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Reset key functions</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Voice commands</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Add custom command</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Please fill in every field first</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Please fill in every field again</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Hot words</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Add command</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Delete the voice command</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Once deleted, this voice command stops working!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Click here to add hot words, one per line</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Create failed</translation>
    </message>
</context>
</TS>
