<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>系统语言设置</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>关于AI鼠标</source>
        <translation>حول الفأرة الذكية</translation>
    </message>
    <message>
        <source>软件版本：</source>
        <translation>إصدار البرنامج: </translation>
    </message>
    <message>
        <source>固件版本：</source>
        <translation>إصدار البرنامج الثابت: </translation>
    </message>
    <message>
        <source>版本说明</source>
        <translation>ملاحظات الإصدار </translation>
    </message>
    <message>
        <source>语音打字，语音翻译，语音搜索，语音控制
划词翻译，截图识别，截图翻译，按键宏定义</source>
        <translation>الكتابة الصوتية، الترجمة الصوتية، البحث الصوتي، التحكم الصوتي
ترجمة النص المحدد، التعرف على لقطات الشاشة، ترجمة لقطات الشاشة، وحدات الماكرو للمفاتيح</translation>
    </message>
    <message>
        <source>升级设备固件</source>
        <translation>تحديث الجهاز</translation>
    </message>
    <message>
        <source>升级接收器固件</source>
        <translation>تحديث المستقبل</translation>
    </message>
    <message>
        <source>取消升级</source>
        <translation>إلغاء التحديث</translation>
    </message>
    <message>
        <source>当前是最新版本</source>
        <translation>هذا هو أحدث إصدار</translation>
    </message>
    <message>
        <source>升级成功</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>升级失败</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>升级取消</source>
        <translation>تم إلغاء التحديث</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>الوضع</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>常亮</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>تنفس</translation>
    </message>
    <message>
        <source>跑马灯</source>
        <translation>متحرك</translation>
    </message>
    <message>
        <source>速度等级</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>亮度调节</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>颜色选择</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>使用习惯</source>
        <translation>اليد</translation>
    </message>
    <message>
        <source>左手</source>
        <translation>اليسرى</translation>
    </message>
    <message>
        <source>右手</source>
        <translation>اليمنى</translation>
    </message>
    <message>
        <source>低</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>高</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>خافت</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>ساطع</translation>
    </message>
</context>
</TS>
