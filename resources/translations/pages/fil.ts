<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>I-click para mag-record ng shortcut</translation>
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
        <translation>Nakapirming teksto</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Pindutin ang shortcut</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Buksan ang AI creation</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>I-reset ang mga function ng key</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Gumawa</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Mga voice command</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Magdagdag ng sariling utos</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Uri</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Punan muna ang lahat ng field</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Punan muli ang lahat ng field</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Mga hot word</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Magdagdag ng utos</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Burahin ang voice command</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Kapag binura, hindi na gagana ang voice command na ito!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Hindi nabura</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>I-click dito para magdagdag ng mga hot word, isa bawat linya</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Hindi nagawa</translation>
    </message>
</context>
</TS>
