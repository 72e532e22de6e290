<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>لا يمكن أن تكون المعلومات فارغة</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>رقم الهاتف/البريد الإلكتروني</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>تذكر كلمة المرور</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> ث لإعادة الإرسال</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>أعد إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>تعذر الحصول على الرمز</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>تعذر تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>تم تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>يرجى إدخال رقم الهاتف أو البريد الإلكتروني</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>يرجى إدخال رمز التحقق</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>يرجى إدخال كلمة المرور</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>يرجى تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>يرجى تسجيل الدخول</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>شحن</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>تعذر الحصول على معلومات العضو</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>جهازي</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>حذف التسجيلات تلقائيًا</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>إطفاء المؤشر أثناء التسجيل</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>البطارية:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>البرنامج الثابت:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>الإصدار </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>يرجى قراءة &lt;&lt;سياسة خصوصية Quellix&gt;&gt; و&lt;&lt;اتفاقية مستخدم Quellix&gt;&gt; والموافقة عليهما أولاً</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>قرأت وأوافق على &lt;&lt;سياسة خصوصية Quellix&gt;&gt; و&lt;&lt;اتفاقية مستخدم Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
