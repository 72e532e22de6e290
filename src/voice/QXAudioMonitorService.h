#pragma once

#include "cloud/QXNetError.h"
#include "device/QXVoiceSessionControl.h"
#include "mmkit/Scheduler.h"
#include "ui/QXVoiceSessionLink.h"
#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"

#include <QString>
#include <QStringList>

#include <functional>

class NotificationCenter;
class QXAsrRecognizer;
class QXAudioCapture;
class QXKeyPressService;
class QXLanguageManager;
class QXMouseCommandManager;
class QXTextDeliveryService;
class QXUserInfoData;
class QXVoicePopup;

// The one owner of a voice session. The device link hands it every key event
// as a press type (hidCallbackType); it turns the voice keys into typing,
// search and translation sessions, forwards Enter and the configurable keys,
// refuses starts that come too fast, drives the voice popup, keeps the 5 s
// no-speech tip and the 3 s end time-out, takes the recognizer's results and
// sends each final text where its press type says: typing to text delivery,
// search to command matching, translation through its clause-by-clause
// translation. Main thread.
//
// A finished dictation is not thrown away while the offline engine is still
// working on it: the end time-out then waits for the engine, up to
// kEngineFinishBoundMs after the release. A session whose text is lost all
// the same (the bound passed, the engine or the connection failed, the
// microphone could not start) shows the failure message in the popup and
// says why in the app log. The message names the microphone when that is
// what failed, and what the recognizer still sends for a session that ended
// so changes nothing on screen.
class QXAudioMonitorService : public QXVoiceSessionControl,
                              public QXVoiceSessionLink,
                              public QXSpeechManagerRecognitionStatusChangeProtocol {
  public:
    static constexpr double kRepeatGuardSeconds = 1.5;
    static constexpr double kShortSearchSeconds = 1.5;
    static constexpr qint64 kNoSpeechTipMs = 5000;
    static constexpr qint64 kEndTimeOutMs = 3000;
    // While the offline engine still owes the final result, the end time-out
    // looks again every kEngineFinishStepMs, up to kEngineFinishBoundMs after
    // the release. With decoding as the user speaks only the last stretch is
    // left at the release; the slowest seen end-of-utterance pass (3.1 s for
    // a 74 s dictation decoded whole, 6.6 s behind the audio for a 3 s clip
    // on a loaded 2-core machine) stays far inside 30 s, and a user still
    // sees an engine that has failed outright within half a minute.
    static constexpr qint64 kEngineFinishStepMs = 500;
    static constexpr qint64 kEngineFinishBoundMs = 30000;
    // How long the failure message stays up after a session ended without
    // its text (as long as a tip).
    static constexpr qint64 kFailureTipMs = 2000;
    static constexpr double kTooFastDismissSeconds = 0.3;
    static constexpr float kKeyResetIntervalSeconds = 1.5f;

    // (from, to, text, callback(ok, reply data or error))
    using TranslateRequester =
        std::function<void(const QString &from, const QString &to, const QString &text, QXNetCallback callback)>;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXLanguageManager *languages = nullptr;
        Scheduler *scheduler = nullptr;
        NotificationCenter *notifications = nullptr;
        QXVoicePopup *popup = nullptr;
        QXAsrRecognizer *recognizer = nullptr;
        QXMouseCommandManager *facade = nullptr;
        QXTextDeliveryService *delivery = nullptr;
        QXKeyPressService *keyPress = nullptr; // null: no key actions
        // The microphone, whose failures the controller shows; may be null.
        QXAudioCapture *capture = nullptr;
        // Empty: the cloud translation scene through the request manager.
        TranslateRequester translate;
        // Seconds since 1970; empty: the system clock.
        std::function<double()> clock;
        // Where the texts go while the popup does not show them: the text
        // field under the pointer.
        std::function<void(const QString &)> textArea;
    };

    explicit QXAudioMonitorService(const Collaborators &collaborators);
    ~QXAudioMonitorService() override;
    QXAudioMonitorService(const QXAudioMonitorService &) = delete;
    QXAudioMonitorService &operator=(const QXAudioMonitorService &) = delete;

    static QXAudioMonitorService &sharedInstance();

    // Every key event of the device.
    void hidCallbackType(qint64 pressType) override;
    void cancelAsr() override;

    bool hadStart() const override { return m_hadStart; }
    void setHadStart(bool hadStart) override { m_hadStart = hadStart; }
    bool isResetKey() const { return m_isResetKey; }
    void setIsResetKey(bool reset) override { m_isResetKey = reset; }
    bool isTranslate() const override { return m_isTranslate; }
    void setIsTranslate(bool translate) override { m_isTranslate = translate; }
    bool isManualEnd() const { return m_isManualEnd; }
    bool isShowTextPopWindow() const { return m_isShowTextPopWindow; }
    qint64 pressType() const override { return m_pressType; }
    QString searchString() const { return m_searchString; }
    double startTime() const { return m_startTime; }
    QString resultText() const { return m_resultText; }
    QString yiResultText() const { return m_yiResultText; }
    QStringList phraseArray() const { return m_phraseArray; }
    qint64 currentTranslateIndex() const { return m_currentTranslateIndex; }
    QString lastResultText() const { return m_lastResultText; }
    bool isNoSpeechTimerActive() const;
    bool isEndTimeOutActive() const;
    bool isFailureTipShown() const;

    // The microphone could not start or stopped with an error: the running
    // session shows the failure message.
    void captureFailed(const QString &reason);

    // The voice popup's hook into the key-action runner.
    void setLastPressType(qint64 type) override;

    // Delivers a final text (text delivery).
    void copyAndPasteResult(const QString &text);

    // Recognizer listener: drives voice translation.
    void speechManagerRecognitionStatusChangeRecognizingAsr(const QString &allText, const QString &newText,
                                                            qint64 status) override;
    using QXSpeechManagerRecognitionStatusChangeProtocol::speechManagerRecognitionStatusChangeRecognizingAsr;

    // One-shot translation: (false, "") for an empty text or a failed request,
    // else (true, translation).
    void requestTranslateText(const QString &text, const QString &from, const QString &to,
                              std::function<void(bool ok, const QString &translation)> callback);

    // Where voice-search texts go (command matching); nothing when unset.
    void setCommandMatcher(std::function<void(const QString &text)> matcher) { m_commandMatcher = std::move(matcher); }
    // The BLE link's press type, set to 0 when a session ends.
    void setBlePressTypeSink(std::function<void(qint64)> sink) { m_blePressTypeSink = std::move(sink); }
    void setKeyPressService(QXKeyPressService *service);
    // Closes the USB receiver link; nothing calls it.
    void setReceiverCloser(std::function<void()> closer) { m_receiverCloser = std::move(closer); }
    void endIMouseMonitor();

    // Splits a text after each of ".?!。？！" (the mark stays with its
    // clause), dropping empty parts.
    static QStringList clauses(const QString &text);
    // A selection's lines as one text: each line break becomes a space, none
    // between two Chinese or Japanese characters.
    static QString joinLines(const QString &text);
    // The code the translation service takes: "ZH..." becomes "ZH_CN".
    static QString translationSourceCode(const QString &code);

  private:
    void beginSession();
    void onResult(bool ok, const QString &text, bool isLast);
    void endSession();
    void finalDispatch(const QString &text, bool isLast);
    void resetPressType();
    void startNoSpeechTimer();
    void stopNoSpeechTimer();
    void startEndTimeOut();
    void stopEndTimeOut();
    void onEndTimeOut();
    void manualEndAsr();
    void showFailureTip(bool dismissLater);
    void stopFailureTip();
    bool isMicrophoneOnly() const;
    void resetKey();
    void clauseFlow(const QString &allText);
    void requestTranslation(const QString &text, bool isLast);
    double now() const;
    bool popupHiddenForAIChat() const;

    QXUserInfoData &m_info;
    QXLanguageManager &m_languages;
    Scheduler &m_scheduler;
    NotificationCenter &m_notifications;
    QXVoicePopup &m_popup;
    QXAsrRecognizer &m_recognizer;
    QXMouseCommandManager *m_facade;
    QXTextDeliveryService &m_delivery;
    QXKeyPressService *m_keyPress;
    TranslateRequester m_translate;
    std::function<double()> m_clock;
    std::function<void(const QString &)> m_textArea;
    std::function<void(const QString &)> m_commandMatcher;
    std::function<void(qint64)> m_blePressTypeSink;
    std::function<void()> m_receiverCloser;

    bool m_hadStart = false;
    bool m_isResetKey = true;
    bool m_isTranslate = false;
    bool m_isManualEnd = false;
    const bool m_isShowTextPopWindow = true;
    qint64 m_pressType = 0;
    QString m_searchString;
    double m_startTime = 0;
    bool m_hasStartAttempt = false;
    QString m_resultText;
    Scheduler::TimerId m_timer = 0;
    double m_longPressTime = 0;
    Scheduler::TimerId m_timeOutTimer = 0;
    qint64 m_releaseMs = 0;         // scheduler time of the last release that ended a session
    bool m_waitedForEngine = false; // the end time-out has waited for the offline engine
    Scheduler::TimerId m_failureTipTimer = 0;
    bool m_failureShown = false; // the popup shows the failure message
    // The session ended without its text (its microphone failed, or the end
    // time-out passed): the recognizer's later results for it are dropped.
    bool m_sessionOver = false;
    bool m_microphoneFailed = false; // the running session's microphone failed
    QXAudioCapture *m_capture = nullptr;
    QString m_yiResultText;
    QStringList m_phraseArray;
    qint64 m_currentTranslateIndex = 0;
    QString m_lastResultText;
    std::shared_ptr<QXAudioMonitorService *> m_self;
};
