<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>输入设置</source>
        <translation>إعدادات الإدخال</translation>
    </message>
    <message>
        <source>识别带标点</source>
        <translation>التعرف مع علامات الترقيم</translation>
    </message>
    <message>
        <source>打字兼容模式</source>
        <translation>وضع توافق الكتابة</translation>
    </message>
    <message>
        <source>长语音识别</source>
        <translation>التعرف على الكلام الطويل</translation>
    </message>
    <message>
        <source>输入语种</source>
        <translation>لغة الإدخال</translation>
    </message>
    <message>
        <source>语音打字快捷键</source>
        <translation>اختصار الكتابة الصوتية</translation>
    </message>
    <message>
        <source>语音翻译快捷键</source>
        <translation>اختصار الترجمة الصوتية</translation>
    </message>
    <message>
        <source>语音搜索快捷键</source>
        <translation>اختصار البحث الصوتي</translation>
    </message>
    <message>
        <source>翻译设置</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message>
        <source>翻译语种</source>
        <translation>لغات الترجمة</translation>
    </message>
    <message>
        <source>划词翻译</source>
        <translation>ترجمة النص المحدد</translation>
    </message>
    <message>
        <source>截图翻译</source>
        <translation>ترجمة لقطة الشاشة</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>语音搜索引擎</source>
        <translation>محرك البحث الصوتي</translation>
    </message>
</context>
</TS>
