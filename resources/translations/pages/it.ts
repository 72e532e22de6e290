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
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Testo fisso</translation>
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
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Comandi vocali</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Aggiungi comando personale</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Compila prima tutti i campi</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Compila di nuovo tutti i campi</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Aggiungi comando</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Eliminare il comando vocale</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Una volta eliminato, questo comando vocale non funzionerà più!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Fai clic qui per aggiungere parole chiave, una per riga</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Creazione non riuscita</translation>
    </message>
</context>
</TS>
