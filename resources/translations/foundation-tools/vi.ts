<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>知道了</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>需要桌面访问权限</source>
        <translation>Cần quyền truy cập màn hình nền</translation>
    </message>
    <message>
        <source>请选择桌面目录以授予访问权限</source>
        <translation>Hãy chọn thư mục màn hình nền để cấp quyền truy cập</translation>
    </message>
    <message>
        <source>文件夹名称不能为空</source>
        <translation>Tên thư mục không được để trống</translation>
    </message>
    <message>
        <source>文件夹名称无效</source>
        <translation>Tên thư mục không hợp lệ</translation>
    </message>
    <message>
        <source>无法获取桌面目录</source>
        <translation>Không thể lấy thư mục màn hình nền</translation>
    </message>
    <message>
        <source>存在同名文件，无法创建文件夹</source>
        <translation>Đã có tệp cùng tên, không thể tạo thư mục</translation>
    </message>
    <message>
        <source>没有访问桌面的权限，请在系统设置中授权</source>
        <translation>Không có quyền truy cập màn hình nền, vui lòng cấp quyền trong cài đặt hệ thống</translation>
    </message>
    <message>
        <source>创建文件夹失败</source>
        <translation>Không thể tạo thư mục</translation>
    </message>
</context>
</TS>
