#pragma once

#include "device/QXKeyPressService.h"
#include "mmkit/Scheduler.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

class MMEventMonitor;
class NotificationCenter;
class QXKeyPressAIWindow;
class QXKeyPressTranslator;
class QXMouseCommandManager;
class QXTipService;
class QXUserInfoData;
class QXVoiceSessionService;
class KeySettingSubModel;

// Middle-button gestures and the actions the user assigned to device keys.
//
// The middle button (any button but the left and right one) of any mouse is
// timed here on a 1 ms tick: a release after 351 to 999 ticks is a single
// press at once, a release within 350 ticks a single press 0.35 s later
// unless a second press follows (then a double press at its release), and a
// hold of 1000 ticks a long-press start while held and a long-press end at
// release. The thresholds count ticks, not clock time. Device keys arrive
// already measured, through the voice session controller.
//
// handlePressKeyEvent() looks the key and press kind up in the device's key
// layout and runs the assigned operation (codes 0 to 27). One instance for
// the process; main thread only.
class QXKeyPressManager : public QXKeyPressService {
public:
    // Press kinds.
    enum Press : qint64 { SinglePress = 1, DoublePress = 2, LongPressStart = 3, LongPressEnd = 4 };
    // Key number of the middle button.
    static constexpr qint64 kCenterKey = 2;

    static constexpr qint64 kTickMs = 1;
    static constexpr qint64 kLongPressTicks = 1000;
    static constexpr qint64 kSinglePressTicks = 350;
    static constexpr float kSecondPressWindowSeconds = 0.35f;
    static constexpr qint64 kDeleteRepeatMs = 100;
    static constexpr qint64 kShowDesktopDelayMs = 1000;
    static constexpr qint64 kPasteboardReadDelayMs = 400;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        Scheduler *scheduler = nullptr;
        QXMouseCommandManager *facade = nullptr;
        // Device removal and BLE disconnection; null: not watched.
        NotificationCenter *notifications = nullptr;
        // Neighbours; null ones are quiet stand-ins until registered.
        QXVoiceSessionService *voice = nullptr;
        QXKeyPressAIWindow *aiWindow = nullptr;
        QXKeyPressTranslator *translator = nullptr;
        QXTipService *tips = nullptr;
    };

    explicit QXKeyPressManager(const Collaborators &collaborators);
    ~QXKeyPressManager() override;
    QXKeyPressManager(const QXKeyPressManager &) = delete;
    QXKeyPressManager &operator=(const QXKeyPressManager &) = delete;

    // The process's manager over the shared settings store, scheduler and
    // command facade.
    static QXKeyPressManager &sharedInstance();

    // Neighbours registered at start-up by the features that own them.
    void setVoiceSessionService(QXVoiceSessionService *voice);
    void setAIWindow(QXKeyPressAIWindow *window);
    void setTranslator(QXKeyPressTranslator *translator);
    void setTipService(QXTipService *tips);

    // Starts the middle-button monitors (events of this application and of
    // others). Called once at start-up.
    void startCenterMouseMonitor();
    std::shared_ptr<MMEventMonitor> centerMouseDownMonitor();
    std::shared_ptr<MMEventMonitor> centerMouseUpMonitor();

    // Runs the operation assigned to the key for the press kind.
    void handlePressKeyEvent(qint64 press, qint64 keyType) override;

    // The voice action a key operation holds: 0 none, 33, 35 or 37.
    qint64 lastPressType() const override { return m_lastPressType; }
    void setLastPressType(qint64 type) override { m_lastPressType = type; }

    // Gesture steps: a middle-button press starts the tick timer, each tick
    // counts, a release classifies the gesture.
    void startTimer();
    void invalidateTimer();
    void timeCountAdd();
    // The delete repeat of a held delete operation. It also stops when the
    // USB receiver goes away or the BLE link drops, since the release that
    // would end it can no longer arrive.
    void startDelTimer();
    void invalidateDelTimer();
    void sendDelOperation();

    qint64 timeCount() const { return m_timeCount; }
    qint64 pressCount() const { return m_pressCount; }
    qint64 lastKeyPressType() const { return m_lastKeyPressType; }
    bool isTiming() const { return m_timer != 0; }
    bool isDeleteRepeating() const { return m_delTimer != 0; }

private:
    void centerMouseDown();
    void runOperation(quint64 code, qint64 press, qint64 keyType, const KeySettingSubModel *option);
    void defaultCenterAction(qint64 press, qint64 keyType);
    void voiceToggle(qint64 startCode, qint64 press);
    // A chord typed by the device in compatible mode, else posted here.
    void typeChord(int deviceModifier, int deviceUsage, quint16 keyCode, quint64 flags);
    void showDesktop();
    void translateSelection();
    void showModeTip(bool translate);

    QXUserInfoData &m_info;
    Scheduler &m_scheduler;
    QXMouseCommandManager &m_facade;
    NotificationCenter *m_notifications;
    QXVoiceSessionService *m_voice;
    QXKeyPressAIWindow *m_aiWindow;
    QXKeyPressTranslator *m_translator;
    QXTipService *m_tips;

    qint64 m_lastPressType = 0;
    std::shared_ptr<MMEventMonitor> m_centerMouseDownMonitor;
    std::shared_ptr<MMEventMonitor> m_centerMouseUpMonitor;
    Scheduler::TimerId m_timer = 0;
    qint64 m_timeCount = 0;
    qint64 m_pressCount = 0;
    qint64 m_lastKeyPressType = 0;
    Scheduler::TimerId m_delTimer = 0;
    // Delayed steps (show desktop, pasteboard read) do nothing once the manager is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
