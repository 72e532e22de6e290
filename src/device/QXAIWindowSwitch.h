#pragma once

#include "device/QXAIWindowService.h"

#include <QString>

struct QXInboundContext;

// The device side of the AI window switch: what a device AI key asks of it
// besides showing the window. A helper request remembers the helper and marks
// the key action that sends recognized text to the AI chat; the spoken form
// also starts or ends the voice session, one key press each, through the
// same toggle as the keyboard receivers' voice keys. The window itself (the
// AI page) belongs to the AI feature, which registers its own switch and may
// hand the device side to this one.
class QXAIWindowSwitch : public QXAIWindowService {
  public:
    // The key action that sends the recognized text to the AI chat.
    static constexpr quint64 kKeyActionAIChat = 18;

    explicit QXAIWindowSwitch(QXInboundContext &context);

    void showInWindow() override;
    void hiddenWindow();
    void requestChatGPTWithHelperID(const QString &helperID, const QString &content) override;
    void requestChatGPTWithHelperID(const QString &helperID, const QString &content, bool isOpenMic) override;
    void initSubViews() override;

    bool isShowAIWindow() const { return m_isShowAIWindow; }
    // The helper of the last request.
    QString helperID() const { return m_helperID; }

  private:
    QXInboundContext &m_ctx;
    bool m_isShowAIWindow = false;
    QString m_helperID;
};
