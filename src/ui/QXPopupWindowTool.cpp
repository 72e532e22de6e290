/*
 * Routes every show and dismiss call for the voice popup, the tip and the translation window onto
 * the main thread, then forwards it to a window that is made on first use. onMain runs the work at
 * once when already on the main thread and otherwise posts it there. Queued work carries a weak
 * handle to m_self, a shared pointer holding this facade's address, so work that outlives the
 * facade finds the handle expired and does nothing. The delayed dismiss reaches the scheduler the
 * same way, and dismissing before any popup exists touches only the voice session.
 */
#include "ui/QXPopupWindowTool.h"

#include "mmkit/MainThread.h"
#include "ui/QXPopupWindow.h"
#include "ui/QXShowTipWindow.h"
#include "ui/QXTranslateWindowing.h"
#include "ui/QXUiServices.h"
#include "ui/QXVoiceSessionLink.h"

#include <cmath>

QXPopupWindowTool &QXPopupWindowTool::sharedInstance()
{
    // Allocated once and never deleted, so the shared facade and its windows live until the
    // process ends; the function-local static makes the first creation thread safe.
    static QXPopupWindowTool *tool = new QXPopupWindowTool;
    return *tool;
}

// m_self is created here and dies with the facade, and its death is what expires every weak copy
// held by queued work.
QXPopupWindowTool::QXPopupWindowTool(Scheduler *scheduler)
    : m_scheduler(scheduler), m_self(std::make_shared<QXPopupWindowTool *>(this))
{
}

QXPopupWindowTool::~QXPopupWindowTool() = default;

void QXPopupWindowTool::onMain(std::function<void(QXPopupWindowTool &)> fn)
{
    if (MainThread::isCurrent()) {
        fn(*this);
        return;
    }
    // A weak copy rather than this, so that the posted closure neither keeps the facade alive nor
    // uses it after destruction.
    std::weak_ptr<QXPopupWindowTool *> self = m_self;
    MainThread::post([self, fn = std::move(fn)] {
        // lock fails once m_self has been destroyed with the facade; the double dereference
        // reaches the facade through the stored pointer.
        if (auto alive = self.lock())
            fn(**alive);
    });
}

QXTranslateWindowing &QXPopupWindowTool::translateWindow()
{
    // The window comes from QXUiServices and is owned by this facade from then on.
    if (!m_translateWindow)
        m_translateWindow = QXUiServices::makeTranslateWindow();
    return *m_translateWindow;
}

QXPopupWindow &QXPopupWindowTool::popupWindow()
{
    if (!m_popupWindow)
        m_popupWindow = std::make_unique<QXPopupWindow>(m_scheduler);
    return *m_popupWindow;
}

QXShowTipWindow &QXPopupWindowTool::tipWindow()
{
    if (!m_tipWindow)
        m_tipWindow = std::make_unique<QXShowTipWindow>(m_scheduler);
    return *m_tipWindow;
}

void QXPopupWindowTool::showSpeechView(const QString &text, qint64 type)
{
    onMain([text, type](QXPopupWindowTool &tool) { tool.popupWindow().showSpeechView(text, type); });
}

void QXPopupWindowTool::showYiText(const QString &text)
{
    onMain([text](QXPopupWindowTool &tool) { tool.popupWindow().showYiText(text); });
}

void QXPopupWindowTool::dismissSpeechView()
{
    onMain([](QXPopupWindowTool &tool) {
        // A popup never made has nothing on show: making it only to dismiss it
        // would load its pictures at start-up. The session's record of the
        // last press type is cleared all the same.
        if (!tool.hasPopupWindow()) {
            QXUiServices::voiceSession().setLastPressType(0);
            return;
        }
        tool.popupWindow().dismissSpeechView();
    });
}

void QXPopupWindowTool::dismissSpeechView(double delaySeconds)
{
    // Seconds become whole milliseconds, rounded to the nearest one and floored at 0: 0.25 s gives
    // 250 ms, and -1 s or 0.0004 s gives 0.
    const qint64 delayMs = qMax<qint64>(0, qint64(std::llround(delaySeconds * 1000.0)));
    std::weak_ptr<QXPopupWindowTool *> self = m_self;
    auto schedule = [self, delayMs](QXPopupWindowTool &tool) {
        // The timer is set from the main thread through onMain, and its id is not kept, so nothing
        // here can cancel it.
        tool.scheduler().after(delayMs, [self] {
            // On expiry the public dismiss runs, which checks the thread again and skips the popup
            // if none was ever made.
            if (auto alive = self.lock())
                (*alive)->dismissSpeechView();
        });
    };
    onMain(schedule);
}

void QXPopupWindowTool::showTipMessage(const QString &message, const QString &imageName)
{
    onMain([message, imageName](QXPopupWindowTool &tool) { tool.tipWindow().showTipMessage(message, imageName); });
}

void QXPopupWindowTool::showTranslateWindowFanText(const QString &fanText, const QString &yiText)
{
    onMain([fanText, yiText](QXPopupWindowTool &tool) {
        QXTranslateWindowing &window = tool.translateWindow();
        window.showInWindow();
        window.setFanText(fanText);
        window.setYiText(yiText);
    });
}

void QXPopupWindowTool::dismissTranslateWindow()
{
    onMain([](QXPopupWindowTool &tool) { tool.translateWindow().dismissWindow(); });
}

bool QXPopupWindowTool::isShow() const
{
    // Checks for null without creating the popup, so asking never makes a window.
    return m_popupWindow != nullptr && m_popupWindow->isShow();
}
