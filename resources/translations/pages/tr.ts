<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Kısayol kaydetmek için tıklayın</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Web sayfası</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Sabit metin</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Kısayola basın</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>AI oluşturmayı aç</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Tuş işlevlerini sıfırla</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Sesli komutlar</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Özel komut ekle</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Önce tüm alanları doldurun</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Tüm alanları yeniden doldurun</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Anahtar sözcükler</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Komut ekle</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Sesli komutu sil</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Silindikten sonra bu sesli komut artık çalışmaz!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Anahtar sözcük eklemek için buraya tıklayın, her satıra bir tane</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Oluşturulamadı</translation>
    </message>
</context>
</TS>
