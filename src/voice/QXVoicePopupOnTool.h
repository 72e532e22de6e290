/*
 * Declares the adapter that presents the popup window tool through the QXVoicePopup interface, so
 * the voice session depends only on that interface.
 */
#pragma once

#include "voice/QXVoicePopup.h"

class QXPopupWindowTool;

// The voice popup of the UI kit's popup facade.
class QXVoicePopupOnTool : public QXVoicePopup {
  public:
    explicit QXVoicePopupOnTool(QXPopupWindowTool &tool) : m_tool(tool) {}

    void showSpeechView(const QString &text, qint64 type) override;
    void showYiText(const QString &text) override;
    void dismissSpeechView() override;
    void dismissSpeechView(double delaySeconds) override;
    void showTipMessage(const QString &text, const QString &imageName) override;
    bool isShow() const override;
    bool isLast() const override;
    void setIsLast(bool isLast) override;

  private:
    // This is a reference, not ownership: the tool must stay alive for as long as the adapter
    // does.
    QXPopupWindowTool &m_tool;
};
