<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Mag-browse</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>I-save bilang</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Simulan</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Ilagay ang path ng audio…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Default na lokasyon: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Nagta-transcribe, pakihintay...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>I-transcribe ang audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Mga transcription</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>Sariling talasalitaan</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Kasaysayan ng top-up</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Hindi mabasa ang audio file</translation>
    </message>
</context>
</TS>
