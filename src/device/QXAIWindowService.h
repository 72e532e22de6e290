#pragma once

#include <QString>

// What the device link asks of the AI window switch. QXAIWindowSwitch does
// the device side of it (the voice toggle, the key-action mark); the AI
// feature registers the real window at start-up.
class QXAIWindowService {
  public:
    virtual ~QXAIWindowService() = default;

    // Brings the AI window to the front and records that it is shown.
    virtual void showInWindow() = 0;
    // Runs an AI helper on the AI page: the window is shown and the recognized
    // text goes to the AI chat.
    virtual void requestChatGPTWithHelperID(const QString &helperID, const QString &content) = 0;
    // The same for a helper that takes a spoken question: also starts or ends
    // the voice session, as one key press each.
    virtual void requestChatGPTWithHelperID(const QString &helperID, const QString &content, bool isOpenMic) = 0;
    // Reloads the AI page (the voice chip's access token changed).
    virtual void initSubViews() = 0;
    // Reloads the AI page as it is (the device page's refresh button).
    virtual void refresh() {}
    // Forgets everything the AI page stored: cookies, caches, local storage.
    virtual void removeAllWebsiteData() {}
};
