#pragma once

#include "mmkit/Scheduler.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QXPopupWindow;
class QXShowTipWindow;
class QXTranslateWindowing;

// The one app-wide message surface: the voice popup, the transient tip and
// the translation window, each created on first use and kept until the end.
// Show and dismiss calls may come from any thread: on the main thread they run
// before the call returns; from elsewhere they are queued to the main thread,
// in the order they were made, and the call returns at once.
class QXPopupWindowTool {
  public:
    static QXPopupWindowTool &sharedInstance();

    // A facade of its own (tests); timers run on scheduler, the main one when
    // none is given.
    explicit QXPopupWindowTool(Scheduler *scheduler = nullptr);
    ~QXPopupWindowTool();
    QXPopupWindowTool(const QXPopupWindowTool &) = delete;
    QXPopupWindowTool &operator=(const QXPopupWindowTool &) = delete;

    // Texts come already localised by the caller. type: 33 voice typing,
    // 35 voice search, 37 voice translation, 0 a plain message.
    void showSpeechView(const QString &text, qint64 type);
    void showYiText(const QString &text);
    void dismissSpeechView();
    // Dismisses the popup on the main thread after the delay in seconds;
    // always later, also on the main thread and for 0. A show in between does
    // not cancel it.
    void dismissSpeechView(double delaySeconds);
    // A 2.0 s tip with a picture ("info_icon", "success_icon", "error_icon",
    // ...); a new tip replaces the shown one.
    void showTipMessage(const QString &message, const QString &imageName);
    // Shows the translation window with the source text and, when not empty,
    // the translation.
    void showTranslateWindowFanText(const QString &fanText, const QString &yiText);
    void dismissTranslateWindow();

    // YES while the voice popup is on screen.
    bool isShow() const;
    // The voice session's mark that the final result has arrived.
    bool isLast() const { return m_isLast; }
    void setIsLast(bool isLast) { m_isLast = isLast; }
    // The screenshot toolbar chose recognising only, without translation.
    bool isScreenshotsOCR() const { return m_isScreenshotsOCR; }
    void setIsScreenshotsOCR(bool isOCR) { m_isScreenshotsOCR = isOCR; }

    // Made on first use; main thread only.
    QXTranslateWindowing &translateWindow();
    QXPopupWindow &popupWindow();
    QXShowTipWindow &tipWindow();
    bool hasPopupWindow() const { return m_popupWindow != nullptr; }
    bool hasTipWindow() const { return m_tipWindow != nullptr; }

  private:
    // Runs fn now on the main thread, else queues it there.
    void onMain(std::function<void(QXPopupWindowTool &)> fn);
    Scheduler &scheduler() const { return m_scheduler ? *m_scheduler : Scheduler::main(); }

    Scheduler *m_scheduler;
    std::atomic<bool> m_isLast{false};
    std::atomic<bool> m_isScreenshotsOCR{false};
    std::unique_ptr<QXTranslateWindowing> m_translateWindow;
    std::unique_ptr<QXPopupWindow> m_popupWindow;
    std::unique_ptr<QXShowTipWindow> m_tipWindow;
    // Queued work checks it, so that work outliving a facade does nothing.
    std::shared_ptr<QXPopupWindowTool *> m_self;
};
