<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Perlu izin akses desktop</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Pilih folder desktop untuk memberikan izin akses</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Nama folder tidak boleh kosong</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Nama folder tidak valid</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Tidak dapat menemukan folder desktop</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>File dengan nama yang sama sudah ada, folder tidak dapat dibuat</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Tidak ada izin untuk mengakses desktop, berikan izin di pengaturan sistem</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Gagal membuat folder</translation>
    </message>
</context>
</TS>
