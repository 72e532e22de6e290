#pragma once

#include "mmkit/Scheduler.h"

#include <QtGlobal>

#include <vector>

struct QXInboundContext;

// The key events of the USB receivers: which report yields which press type
// on each chip plan, the voice toggles that keyboard receivers make
// themselves, the AI keys that go to the AI window, the screenshot
// translation keys, the pointer keys and the mode tips. Press types go to the
// voice session controller (QXPressType has the table).
class QXKeyEventHandler {
  public:
    // Chip plan 3: key codes within this long after an accepted one are ignored.
    static constexpr qint64 kPlan3PauseMs = 1000;
    // Chip plan 4: a key's press type follows its acknowledgement this much later.
    static constexpr qint64 kPlan4DelayMs = 100;

    enum class Outcome {
        Handled, // the command was a key event (or a code that does nothing)
        NotAKey, // not a key command of this chip plan
        Refused, // a keyboard toggle refused because another voice action holds the key
    };

    explicit QXKeyEventHandler(QXInboundContext &context);
    ~QXKeyEventHandler();
    QXKeyEventHandler(const QXKeyEventHandler &) = delete;
    QXKeyEventHandler &operator=(const QXKeyEventHandler &) = delete;

    // Chip plan 2: command byte of a framed report.
    Outcome plan2Command(quint8 command);
    // Chip plan 3: the key-code byte of a report. False when the rest of the
    // report is not to be read (the mode key pressed during a session).
    bool plan3KeyCode(quint8 code);
    // Chip plan 4: the key code of a "0c11" report; acknowledged at once,
    // its press type handed on kPlan4DelayMs later.
    void plan4KeyCode(quint8 code);
    // Chip plans 6 and 7: command byte of a framed report.
    Outcome plan6Command(quint8 command);
    Outcome plan7Command(quint8 command);

    // Chip plan 2 voice-stream markers of a receiver whose voice comes from
    // the system microphone: the press type the link holds goes on again.
    void handOnStoredPressType();

    // One key press starts a voice action and the next one ends it: only when
    // the key-action runner holds no voice action or this one (start); with a
    // session running the microphone is closed and stop handed on, otherwise
    // the microphone is opened and start handed on. False when refused.
    static bool toggleVoice(QXInboundContext &context, qint64 start, qint64 stop);

    bool isPauseHandle() const { return m_isPauseHandle; }

  private:
    Outcome commonCommand(quint8 command, bool keyboard);
    Outcome plan6KeyboardCommand(quint8 command);
    void hand(qint64 pressType);
    void storeAndHand(qint64 pressType);
    void showModeTip(qint64 mode);

    QXInboundContext &m_ctx;
    bool m_isPauseHandle = false;
    Scheduler::TimerId m_pauseTimer = 0;
    std::vector<Scheduler::TimerId> m_delayed; // plan-4 hand-ons not yet due
};
