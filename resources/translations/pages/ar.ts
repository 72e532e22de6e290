<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>انقر لتسجيل اختصار</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>صفحة ويب</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>نص ثابت</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>اضغط على الاختصار</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>فتح الإبداع بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>إعادة تعيين وظائف المفاتيح</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>المسار المنفذ</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>الأوامر الصوتية</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>إضافة أمر مخصص</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>يرجى ملء جميع الحقول قبل الإنشاء</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>يرجى إعادة ملء جميع الحقول قبل الإنشاء</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>الكلمات الساخنة</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>إضافة أمر</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>حذف الأمر الصوتي</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>بعد الحذف سيتوقف هذا الأمر الصوتي عن العمل!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>انقر هنا لإضافة كلمات ساخنة، كلمة في كل سطر</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>فشل الإنشاء</translation>
    </message>
</context>
</TS>
