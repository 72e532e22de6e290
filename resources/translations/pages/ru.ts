<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Нажмите, чтобы записать сочетание</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Веб-страница</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Фиксированный текст</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Нажмите сочетание клавиш</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Открыть AI-творчество</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Сбросить функции клавиш</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Голосовые команды</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Сначала заполните все поля</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Заполните все поля заново</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Горячие слова</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Добавить команду</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Удалить голосовую команду</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>После удаления эта голосовая команда перестанет работать!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Нажмите здесь, чтобы добавить горячие слова, по одному в строке</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Не удалось создать</translation>
    </message>
</context>
</TS>
