<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>Nhấp để ghi phím tắt</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>Văn bản cố định</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>Hãy nhấn phím tắt</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>Mở sáng tạo AI</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>Đặt lại chức năng phím</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>Đích</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>Lệnh thoại</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>Thêm lệnh riêng</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>Hãy điền đủ trước khi tạo</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>Hãy điền lại đủ trước khi tạo</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>Từ khóa nóng</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>Thêm lệnh</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>Xóa lệnh thoại</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>Sau khi xóa, lệnh thoại này sẽ không còn hoạt động!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>Nhấp vào đây để thêm từ khóa nóng, mỗi dòng một từ</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>Tạo thất bại</translation>
    </message>
</context>
</TS>
