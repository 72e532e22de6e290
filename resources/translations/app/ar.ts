<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>إعدادات الجهاز</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>الإعدادات الذكية</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>إدارة البرامج</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>التخصيص</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>إعدادات القلم</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>المركز الشخصي</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>الكشف الذكي</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>فتح Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>إنهاء Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>البطارية منخفضة، يرجى الشحن</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>لم يتم اكتشاف أي جهاز</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>قم بتوصيل جهاز للبدء</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>إدارة الأذونات</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>يرجى منح</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>الأذونات اللازمة لاستخدام ميزات الصوت في الجهاز</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>إمكانية الوصول</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>مراقبة الإدخال</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>تسجيل الشاشة</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> يحتاج إلى إذن "إمكانية الوصول" لكتابة النص بالصوت</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> يحتاج إلى إذن "مراقبة الإدخال" لاكتشاف حالة اتصال الفأرة\لوحة المفاتيح وأجهزة HID الأخرى</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> يحتاج إلى إذن "تسجيل الشاشة" للتعرف على النص في لقطات الشاشة وترجمته</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>هذه جلسة Wayland: الكتابة الصوتية وترجمة النص المحدد والاختصارات العامة وترجمة لقطات الشاشة تحتاج إلى جلسة X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>يلزم وجود جلسة X11 مع الامتدادين XTEST وXInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>تعذّرت القراءة والكتابة على جهاز hidraw الخاص بالمستقبل؛ ثبّت قاعدة udev ثم افصل المستقبل وأعد توصيله</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>لم يتم اكتشاف أي مستقبل</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>يحتاج التعرف على لقطات الشاشة إلى جلسة X11</translation>
    </message>
</context>
</TS>
