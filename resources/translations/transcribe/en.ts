<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>开始转写</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>请输入音频路径…</source>
        <translation>Enter the audio path…</translation>
    </message>
    <message>
        <source>默认存储路径为</source>
        <translation>Default save location: </translation>
    </message>
    <message>
        <source>正在转写,请稍后...</source>
        <translation>Transcribing, please wait...</translation>
    </message>
    <message>
        <source>转写音频</source>
        <translation>Transcribe audio</translation>
    </message>
    <message>
        <source>转写记录</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>个人词库</source>
        <translation>My word list</translation>
    </message>
    <message>
        <source>充值记录</source>
        <translation>Top-up history</translation>
    </message>
    <message>
        <source>无法读取音频文件</source>
        <translation>Cannot read the audio file</translation>
    </message>
</context>
</TS>
