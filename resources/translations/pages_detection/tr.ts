<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>一键检测</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>重置驱动</source>
        <translation>Sürücüyü sıfırla</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>鼠标</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>公网</source>
        <translation>İnternet</translation>
    </message>
    <message>
        <source>Quellix</source>
        <translation>Quellix</translation>
    </message>
    <message>
        <source>当前设备和环境一切正常,请放心使用,如有问题请联系客服</source>
        <translation>Cihaz ve ortam normal çalışıyor. Sorun olursa destekle iletişime geçin</translation>
    </message>
    <message>
        <source>当前设备和环境异常,如有问题请联系客服</source>
        <translation>Cihazda veya ortamda sorun var. Sorun sürerse destekle iletişime geçin</translation>
    </message>
    <message>
        <source>问题检测</source>
        <translation>Sorun denetimi</translation>
    </message>
    <message>
        <source>检测麦克风</source>
        <translation>Mikrofonu denetle</translation>
    </message>
    <message>
        <source>开机自启动</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>请求失败</source>
        <translation>İstek başarısız</translation>
    </message>
    <message>
        <source>低电提醒设置</source>
        <translation>Düşük pil hatırlatıcısı</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>语音播报</source>
        <translation>Sesli duyuru</translation>
    </message>
</context>
</TS>
