#pragma once

#include "device/QXAIWindowService.h"
#include "device/QXKeyPressNeighbours.h"
#include "mmkit/Scheduler.h"
#include "voice/QXAIChatRoute.h"

#include <QString>

#include <functional>
#include <memory>

class QXAIWebWindowController;
class QXAIWindowController;
struct QXInboundContext;

// The one way the rest of the application reaches the AI assistant: shows
// and hides the AI window, hands spoken questions and device helper requests
// to its page, and rebuilds the page when the device configuration changes.
// It is the device link's AI window service, the key actions' AI window and
// text delivery's AI chat route, and it alone records whether the window is
// up.
class QXAIWindowTool final : public QXAIWindowService, public QXKeyPressAIWindow, public QXAIChatRoute {
  public:
    static constexpr qint64 kKeyActionAIChat = 18;
    static constexpr qint64 kOrderOutDelayMs = 1000;

    QXAIWindowTool(QXAIWebWindowController &webWindow, QXInboundContext &device, Scheduler &scheduler);
    ~QXAIWindowTool() override;

    // The application's tool over the shared device link and web plugin.
    static QXAIWindowTool &sharedInstance();
    // Makes the shared tool and registers it with the device link, the key
    // actions and text delivery. openApp brings the main window up and
    // selectMenuRow picks a row of its left menu (the page's "go back").
    static void install(std::function<void()> openApp, std::function<void(qint64)> selectMenuRow);

    void showInWindow() override;
    // Leaves full screen at once and orders the window out a second later,
    // unless it was shown again in between.
    void hiddenWindow();
    void requestChatGPT(const QString &text) override;
    void requestChatGPTWithHelperID(const QString &helperID, const QString &content) override;
    void requestChatGPTWithHelperID(const QString &helperID, const QString &content, bool isOpenMic) override;
    void initSubViews() override;
    void refresh() override;

    bool isShowAIWindow() const override { return m_isShowAIWindow; }
    bool isFullScreen() const override;
    void toggleFullScreen() override;

    QString helperid() const { return m_helperid; }
    QXAIWebWindowController &webWindow() { return m_web; }
    // The native chat window, made on first read; nothing in the application
    // reads it, so it is never made there.
    QXAIWindowController &aiWindow();

  private:
    QXAIWebWindowController &m_web;
    QXInboundContext &m_device;
    Scheduler &m_scheduler;
    bool m_isShowAIWindow = false;
    QString m_helperid;
    Scheduler::TimerId m_orderOut{};
    std::unique_ptr<QXAIWindowController> m_aiWindow;
    bool m_orderOutPending = false;
};
