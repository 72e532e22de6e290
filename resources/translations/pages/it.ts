<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Fai clic per registrare la scorciatoia</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Premi la scorciatoia</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Apri la creazione IA</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Ripristina funzioni dei tasti</translation>
    </message>
</context>
</TS>
