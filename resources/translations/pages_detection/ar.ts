<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>فحص الآن</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>إعادة تعيين التعريف</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>الماوس</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>الجهاز والبيئة يعملان بشكل طبيعي. تواصل مع الدعم إذا واجهت مشكلة</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>يوجد خلل في الجهاز أو البيئة. تواصل مع الدعم إذا واجهت مشكلة</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>فحص المشكلات</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>فحص الميكروفون</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>تذكير البطارية المنخفضة</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>البث الصوتي</translation>
    </message>
</context>
</TS>
