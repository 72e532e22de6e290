<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击太快了</source>
        <translation>النقر سريع جدًا</translation>
    </message>
    <message>
        <source>请说话...</source>
        <translation>تحدث من فضلك...</translation>
    </message>
    <message>
        <source>没有听到您说话，请按语音键重说</source>
        <translation>لم نسمعك، اضغط على مفتاح الصوت وتحدث مرة أخرى</translation>
    </message>
    <message>
        <source>连接服务器失败,请检查网络</source>
        <translation>تعذر الاتصال بالخادم، يرجى التحقق من الشبكة</translation>
    </message>
    <message>
        <source>切换到打字模式</source>
        <translation>تم التبديل إلى وضع الكتابة</translation>
    </message>
    <message>
        <source>切换到翻译模式</source>
        <translation>تم التبديل إلى وضع الترجمة</translation>
    </message>
    <message>
        <source>麦克风不可用,请检查音频输入设备</source>
        <translation>الميكروفون غير متاح. يرجى التحقق من جهاز إدخال الصوت</translation>
    </message>
</context>
</TS>
