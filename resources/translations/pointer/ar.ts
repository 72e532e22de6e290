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
</context>
</TS>
