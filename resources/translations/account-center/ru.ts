<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>验证码登录</source>
        <translation>Вход по коду</translation>
    </message>
    <message>
        <source>密码登录</source>
        <translation>Вход по паролю</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>请输入手机号</source>
        <translation>Введите номер телефона</translation>
    </message>
    <message>
        <source>获取验证码</source>
        <translation>Получить код</translation>
    </message>
    <message>
        <source>请输入验证码</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>请输入密码</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>扫一扫</source>
        <translation>Сканируйте</translation>
    </message>
    <message>
        <source>立即登录</source>
        <translation>чтобы войти</translation>
    </message>
    <message>
        <source>昵称</source>
        <translation>Никнейм</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Сменить пароль</translation>
    </message>
    <message>
        <source>可用时长(分钟):</source>
        <translation>Доступно (мин):</translation>
    </message>
    <message>
        <source>1024</source>
        <translation>1024</translation>
    </message>
    <message>
        <source>请输入原始密码</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message>
        <source>请输入新密码</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message>
        <source>请再次输入新密码</source>
        <translation>Повторите новый пароль</translation>
    </message>
</context>
</TS>
