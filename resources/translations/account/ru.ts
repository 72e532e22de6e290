<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>注册</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>信息不能为空</source>
        <translation>Заполните все поля</translation>
    </message>
    <message>
        <source>手机号/邮箱</source>
        <translation>Телефон/E-mail</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>忘记密码</source>
        <translation>Забыли пароль</translation>
    </message>
    <message>
        <source>发送验证码</source>
        <translation>Отправить код</translation>
    </message>
    <message>
        <source>s后重新获取</source>
        <translation> с до повтора</translation>
    </message>
    <message>
        <source>验证码</source>
        <translation>Код проверки</translation>
    </message>
    <message>
        <source>再次输入密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>注册失败</source>
        <translation>Не удалось зарегистрироваться</translation>
    </message>
    <message>
        <source>登录失败</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>获取验证码失败</source>
        <translation>Не удалось получить код</translation>
    </message>
    <message>
        <source>修改密码失败</source>
        <translation>Не удалось изменить пароль</translation>
    </message>
    <message>
        <source>修改密码成功</source>
        <translation>Пароль изменён</translation>
    </message>
    <message>
        <source>找回秘密</source>
        <translation>Сбросить пароль</translation>
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>请填写手机号/邮箱</source>
        <translation>Введите телефон или e-mail</translation>
    </message>
    <message>
        <source>请填写验证码</source>
        <translation>Введите код подтверждения</translation>
    </message>
    <message>
        <source>请填写密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>请填写确认密码</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>请先登录</source>
        <translation>Войдите в систему</translation>
    </message>
    <message>
        <source>充值</source>
        <translation>Пополнить</translation>
    </message>
    <message>
        <source>到期时间</source>
        <translation>Действует до</translation>
    </message>
    <message>
        <source>获取用户信息失败</source>
        <translation>Не удалось получить данные участника</translation>
    </message>
    <message>
        <source>我的设备</source>
        <translation>Моё устройство</translation>
    </message>
    <message>
        <source>自动删除录音</source>
        <translation>Удалять записи автоматически</translation>
    </message>
    <message>
        <source>录音过程中指示灯熄灭</source>
        <translation>Индикатор выкл. при записи</translation>
    </message>
    <message>
        <source>电量:</source>
        <translation>Заряд:</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Прошивка:</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Версия </translation>
    </message>
    <message>
        <source>设备序列号:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>请先阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Прочитайте и примите &lt;&lt;Политику конфиденциальности Quellix&gt;&gt; и &lt;&lt;Пользовательское соглашение Quellix&gt;&gt;</translation>
    </message>
    <message>
        <source>我已阅读并同意&lt;&lt;Quellix隐私政策&gt;&gt;及&lt;&lt;Quellix用户服务协议&gt;&gt;</source>
        <translation>Я принимаю &lt;&lt;Политику конфиденциальности Quellix&gt;&gt; и &lt;&lt;Соглашение Quellix&gt;&gt;</translation>
    </message>
</context>
</TS>
