<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>硬激光</source>
        <translation>ليزر الجهاز</translation>
    </message>
    <message>
        <source>突出显示</source>
        <translation>تمييز</translation>
    </message>
    <message>
        <source>数码光点</source>
        <translation>نقطة ضوء رقمية</translation>
    </message>
    <message>
        <source>放大镜</source>
        <translation>عدسة مكبرة</translation>
    </message>
    <message>
        <source>画笔</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>没有合成管理器：演示笔的效果显示为效果开始时屏幕的静止画面</source>
        <translation>لا يوجد مدير تركيب: تعرض تأثيرات المؤشر صورة ثابتة للشاشة كما كانت عند بدئها</translation>
    </message>
    <message>
        <source>倒计时和警告</source>
        <translation>العد التنازلي والتنبيه</translation>
    </message>
    <message>
        <source>15分钟</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30分钟</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>60分钟</source>
        <translation>60 دقيقة</translation>
    </message>
    <message>
        <source>自定义倒计时长</source>
        <translation>مدة مخصصة (بالدقائق)</translation>
    </message>
    <message>
        <source>语音键功能</source>
        <translation>وظيفة مفتاح الصوت</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>语音打字</source>
        <translation>الكتابة الصوتية</translation>
    </message>
    <message>
        <source>语音翻译</source>
        <translation>الترجمة الصوتية</translation>
    </message>
    <message>
        <source>语音搜索</source>
        <translation>البحث الصوتي</translation>
    </message>
    <message>
        <source>切换到麦克风模式</source>
        <translation>تم التبديل إلى وضع الميكروفون</translation>
    </message>
    <message>
        <source>切换到搜索模式</source>
        <translation>تم التبديل إلى وضع البحث</translation>
    </message>
</context>
</TS>
