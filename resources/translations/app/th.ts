<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>设备设置</source>
        <translation>ตั้งค่าอุปกรณ์</translation>
    </message>
    <message>
        <source>智能设置</source>
        <translation>ตั้งค่าอัจฉริยะ</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>จัดการซอฟต์แวร์</translation>
    </message>
    <message>
        <source>个性化设置</source>
        <translation>ปรับแต่งส่วนตัว</translation>
    </message>
    <message>
        <source>偏好设置</source>
        <translation>การกำหนดลักษณะ</translation>
    </message>
    <message>
        <source>智笔设置</source>
        <translation>ตั้งค่าปากกา</translation>
    </message>
    <message>
        <source>个人中心</source>
        <translation>ศูนย์ส่วนตัว</translation>
    </message>
    <message>
        <source>智能检测</source>
        <translation>การตรวจจับอัจฉริยะ</translation>
    </message>
    <message>
        <source>打开Quellix</source>
        <translation>เปิด Quellix</translation>
    </message>
    <message>
        <source>退出Quellix</source>
        <translation>ออกจาก Quellix</translation>
    </message>
    <message>
        <source>设备未连接</source>
        <translation>ไม่ได้เชื่อมต่ออุปกรณ์</translation>
    </message>
    <message>
        <source>电量低，请充电</source>
        <translation>แบตเตอรี่ต่ำ โปรดชาร์จ</translation>
    </message>
    <message>
        <source>未监测到设备</source>
        <translation>ไม่พบอุปกรณ์</translation>
    </message>
    <message>
        <source>连接设备后，开始使用</source>
        <translation>เชื่อมต่ออุปกรณ์เพื่อเริ่มใช้งาน</translation>
    </message>
    <message>
        <source>权限管理</source>
        <translation>การจัดการสิทธิ์</translation>
    </message>
    <message>
        <source>请授权</source>
        <translation>โปรดอนุญาตให้</translation>
    </message>
    <message>
        <source>所需要的权限，以使用设备语音功能</source>
        <translation>สิทธิ์ที่จำเป็นสำหรับฟังก์ชันเสียงของอุปกรณ์</translation>
    </message>
    <message>
        <source>辅助功能</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message>
        <source>输入监控</source>
        <translation>การตรวจสอบการป้อนข้อมูล</translation>
    </message>
    <message>
        <source>屏幕录制</source>
        <translation>การบันทึกหน้าจอ</translation>
    </message>
    <message>
        <source>需要"辅助功能"权限用于语音打字文字输入</source>
        <translation> ต้องใช้สิทธิ์ "การช่วยการเข้าถึง" เพื่อพิมพ์ข้อความด้วยเสียง</translation>
    </message>
    <message>
        <source>需要"输入监控"权限检测鼠标\键盘等HID设备连接状态</source>
        <translation> ต้องใช้สิทธิ์ "การตรวจสอบการป้อนข้อมูล" เพื่อตรวจจับการเชื่อมต่อของเมาส์\คีย์บอร์ดและอุปกรณ์ HID อื่น</translation>
    </message>
    <message>
        <source>需要"屏幕录制"权限用于使用截图识别文字和翻译</source>
        <translation> ต้องใช้สิทธิ์ "การบันทึกหน้าจอ" เพื่อจดจำและแปลข้อความในภาพหน้าจอ</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>当前为Wayland会话：语音打字、划词翻译、全局快捷键和截图翻译需要X11会话</source>
        <translation>นี่คือเซสชัน Wayland: การพิมพ์ด้วยเสียง การแปลข้อความที่เลือก ปุ่มลัดส่วนกลาง และการแปลภาพหน้าจอต้องใช้เซสชัน X11</translation>
    </message>
    <message>
        <source>需要X11会话以及XTEST和XInput2扩展</source>
        <translation>ต้องใช้เซสชัน X11 ที่มีส่วนขยาย XTEST และ XInput2</translation>
    </message>
    <message>
        <source>无法读写接收器的hidraw设备，请安装udev规则后重新插拔接收器</source>
        <translation>อ่านและเขียนอุปกรณ์ hidraw ของตัวรับไม่ได้ โปรดติดตั้งกฎ udev แล้วถอดและเสียบตัวรับใหม่</translation>
    </message>
    <message>
        <source>未检测到接收器</source>
        <translation>ไม่พบตัวรับ</translation>
    </message>
    <message>
        <source>截图识别需要X11会话</source>
        <translation>การจดจำภาพหน้าจอต้องใช้เซสชัน X11</translation>
    </message>
</context>
</TS>
