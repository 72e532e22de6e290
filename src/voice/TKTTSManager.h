#pragma once

#include "mmkit/Scheduler.h"
#include "platform/AudioMedia.h"
#include "ui/AttributedStringMM.h"

#include <QString>

#include <functional>
#include <memory>

class NotificationCenter;

// Speech output: one utterance spoken with fixed voice settings, a small
// status number (0 nothing yet, 1 speaking, 2 paused, 3 resumed, 4 stopped),
// an optional block told every status change and "TTSPlayCompleteNoti" when
// an utterance was spoken to its end. The engine is made on first speech, so
// silencing before a capture (a pause or stop with nothing spoken yet) loads
// nothing. After an utterance was spoken to its end the next one starts no
// sooner than half a second later; the engine has no such setting, so a
// timer of ours holds a start that comes earlier. A start so held counts as
// speech under way: a pause holds it, a stop or a second start drops it.
class TKTTSManager {
  public:
    using CompleteBlock = std::function<void(qint64 status)>;
    using SynthesizerFactory = std::function<std::unique_ptr<SpeechSynthesizer>()>;

    static inline const QString TTSPlayCompleteNoti = QStringLiteral("TTSPlayCompleteNoti");

    // The pause after an utterance spoken to its end.
    static constexpr qint64 kPostUtteranceDelayMs = 500;

    TKTTSManager(SynthesizerFactory factory, NotificationCenter &center, Scheduler &scheduler = Scheduler::main());
    ~TKTTSManager();
    TKTTSManager(const TKTTSManager &) = delete;
    TKTTSManager &operator=(const TKTTSManager &) = delete;

    // Over the installed platform media and the default notification center.
    static TKTTSManager &sharedInstance();

    // Empty: the system's language.
    QString language() const { return m_language; }
    void setLanguage(const QString &language) { m_language = language; }
    QString speakString() const { return m_speakString; }
    // Stores the text as the utterance to speak next; an utterance being
    // spoken goes on.
    void setSpeakString(const QString &text);
    // The same for a text with fonts and colours; its characters are spoken.
    const MMAttributedString &speakAttributedString() const { return m_speakAttributedString; }
    void setSpeakAttributedString(const MMAttributedString &text);
    qint64 currentStatus() const { return m_currentStatus; }
    void setCurrentStatus(qint64 status) { m_currentStatus = status; }
    const CompleteBlock &completeBlock() const { return m_completeBlock; }
    void setCompleteBlock(CompleteBlock block) { m_completeBlock = std::move(block); }

    // Status 1; speaks the utterance, or, while one is spoken or paused,
    // stops it at once and speaks nothing.
    void startSpeak();
    // Boundary 0 immediate, 1 after the current word; other values do
    // nothing and give false. Success sets status 4 (stop) or 2 (pause).
    bool stopSpeak(qint64 boundary);
    bool pauseSpeak(qint64 boundary);
    // Status 3; continues a paused utterance.
    void continueSpeak();

  private:
    SpeechSynthesizer *synthesizer();
    void speakNow(const QString &text);
    bool startPending() const { return m_startTimer != 0 || m_startHeld; }
    void holdStart(qint64 waitMs);
    void dropPendingStart();
    void onEvent(SpeechSynthesizer::Event event);
    void report();

    SynthesizerFactory m_factory;
    NotificationCenter &m_center;
    std::unique_ptr<SpeechSynthesizer> m_synthesizer;
    QString m_language;
    QString m_speakString;
    MMAttributedString m_speakAttributedString;
    // The text of the utterance: the last one given, plain or attributed.
    QString m_utteranceText;
    Scheduler *m_scheduler;
    bool m_schedulerWasMain;
    // When the pause after the last utterance ends; before one ends nothing
    // waits (the clock never reads below 0).
    qint64 m_quietUntilMs = 0;
    Scheduler::TimerId m_startTimer = 0;
    bool m_startHeld = false;
    QString m_pendingText;
    qint64 m_currentStatus = 0;
    CompleteBlock m_completeBlock;
    // The engine reports a stop as it reports a natural end: an end after
    // our own stop is a cancel.
    bool m_stopRequested = false;
};
