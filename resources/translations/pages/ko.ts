<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_Hans">
<context>
    <name></name>
    <message>
        <source>点击录制快捷键</source>
        <translation>클릭하여 단축키 기록</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>网页</source>
        <translation>웹 페이지</translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation>고정 텍스트</translation>
    </message>
    <message>
        <source>请按下快捷键</source>
        <translation>단축키를 누르세요</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>进入AI智能创作</source>
        <translation>AI 창작 열기</translation>
    </message>
    <message>
        <source>重置按键功能</source>
        <translation>키 기능 초기화</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>执行路径</source>
        <translation>실행 경로</translation>
    </message>
    <message>
        <source>指令词</source>
        <translation>음성 명령</translation>
    </message>
    <message>
        <source>添加个性化指令</source>
        <translation>사용자 명령 추가</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>请填写完整后再创建</source>
        <translation>모두 입력한 후 만드세요</translation>
    </message>
    <message>
        <source>请重新填写完整后再创建</source>
        <translation>다시 모두 입력한 후 만드세요</translation>
    </message>
    <message>
        <source>热词</source>
        <translation>핫워드</translation>
    </message>
    <message>
        <source>添加指令</source>
        <translation>명령 추가</translation>
    </message>
    <message>
        <source>确定要删除语音指令</source>
        <translation>음성 명령을 삭제하시겠습니까</translation>
    </message>
    <message>
        <source>删除后该语音指令将失效！</source>
        <translation>삭제하면 이 음성 명령은 더 이상 작동하지 않습니다!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>点击此处添加热词,每行一个</source>
        <translation>여기를 클릭하여 핫워드를 추가하세요(한 줄에 하나씩)</translation>
    </message>
    <message>
        <source>创建失败</source>
        <translation>생성 실패</translation>
    </message>
</context>
</TS>
