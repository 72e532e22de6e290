#pragma once

#include <QString>

// The AI assistant window as text delivery sees it. The AI feature registers
// one at start-up; until then QXNullAIChatRoute reports no window.
class QXAIChatRoute {
  public:
    virtual ~QXAIChatRoute() = default;
    // The AI web window is on screen.
    virtual bool isShowAIWindow() const = 0;
    // Puts the text into the AI chat page as a question.
    virtual void requestChatGPT(const QString &text) = 0;
};

class QXNullAIChatRoute final : public QXAIChatRoute {
  public:
    bool isShowAIWindow() const override { return false; }
    void requestChatGPT(const QString &) override {}
};
