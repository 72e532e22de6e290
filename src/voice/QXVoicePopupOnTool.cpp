/*
 * Each QXVoicePopup call is passed straight to the same call on the held popup window tool. The
 * class keeps no state of its own, makes no checks, and changes no arguments.
 */
#include "voice/QXVoicePopupOnTool.h"

#include "ui/QXPopupWindowTool.h"

void QXVoicePopupOnTool::showSpeechView(const QString &text, qint64 type)
{
    m_tool.showSpeechView(text, type);
}

void QXVoicePopupOnTool::showYiText(const QString &text)
{
    m_tool.showYiText(text);
}

void QXVoicePopupOnTool::dismissSpeechView()
{
    m_tool.dismissSpeechView();
}

void QXVoicePopupOnTool::dismissSpeechView(double delaySeconds)
{
    m_tool.dismissSpeechView(delaySeconds);
}

void QXVoicePopupOnTool::showTipMessage(const QString &text, const QString &imageName)
{
    m_tool.showTipMessage(text, imageName);
}

bool QXVoicePopupOnTool::isShow() const
{
    return m_tool.isShow();
}

bool QXVoicePopupOnTool::isLast() const
{
    return m_tool.isLast();
}

void QXVoicePopupOnTool::setIsLast(bool isLast)
{
    m_tool.setIsLast(isLast);
}
