#pragma once

#include "device/QXVoiceRecordingSink.h"
#include "mmkit/Scheduler.h"
#include "voice/QXAsrAudioFormat.h"
#include "voice/QXAsrRecognizer.h"
#include "voice/QXAsrTranscript.h"
#include "voice/QXSpeechAudioConverter.h"
#include "voice/QXTransferAudioModel.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>

class IFlyASRManager;
class QFile;
class QWebSocket;
class QXAudioCapture;
class QXLanguageManager;
class AudioFileDecoder;
class QXMouseCommandManager;
class QXUserInfoData;
class QXVoicePopup;

// The recognizer front of a voice session. For each session it picks the
// recognizer (the websocket recognition service, or the offline engine
// through the speech SDK layer when the settings ask for it), picks the
// audio source (the device's voice stream or the computer's microphone),
// streams the audio block by block as JSON frames over one websocket per
// session, turns the replies into partial, sentence and final texts for the
// session's result block and the listeners, and keeps the raw audio of the
// last session in Test.pcm / Test.wav in the documents folder.
//
// Everything runs on the main thread: socket signals, microphone and device
// blocks and the engine's results all arrive there.
class QXWebApiAsrService : public QXAsrRecognizer, public QXVoiceRecordingSink {
  public:
    static constexpr qint64 kManualEndDelayMs = 2000;
    static constexpr qint64 kPcmRemovalDelayMs = 2000;
    // How long a file job's connection failure stays in the voice popup: no
    // key release ends a file job's popup.
    static constexpr qint64 kTransferFailureShownMs = 2000;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXLanguageManager *languages = nullptr;
        Scheduler *scheduler = nullptr;
        QXVoicePopup *popup = nullptr;
        QXAudioCapture *capture = nullptr;
        QXMouseCommandManager *facade = nullptr;
        IFlyASRManager *sdk = nullptr;
        // The voice session controller's press type.
        std::function<qint64()> pressType;
        // The user's hot words joined by ","; empty when not given.
        std::function<QString()> hotWords;
        // Vendor and product id of the open receiver; (0, 0) when not given.
        std::function<QPair<qint64, qint64>()> receiverIds;
        // Pauses speech output and stops the audio players before capture.
        std::function<void()> silenceOutput;
        // Reads audio files other than WAV and raw PCM for file jobs; the
        // platform's media decoder when not given.
        std::function<std::unique_ptr<AudioFileDecoder>()> fileDecoder;
        // Takes the dialogue answer ("dm") of each last result while
        // semantic analysis is on.
        std::function<void(const QJsonValue &)> answerHandler;
    };

    static constexpr qsizetype kTransferBlockBytes = 1280;
    static constexpr qint64 kTransferIntervalMs = 40;

    explicit QXWebApiAsrService(const Collaborators &collaborators);
    ~QXWebApiAsrService() override;
    QXWebApiAsrService(const QXWebApiAsrService &) = delete;
    QXWebApiAsrService &operator=(const QXWebApiAsrService &) = delete;

    static QXWebApiAsrService &sharedInstance();

    // QXAsrRecognizer.
    void beginAsrIsTransferAudio(bool transfer, AudioResultBlock callback) override;
    void endAsr() override;
    void cancelAsr() override;
    void addStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener) override;
    void removeStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener) override;
    bool isWebSocketOpen() const override;
    bool isOfflineEngineFinishing() const override;
    bool isStatusListener(const QXSpeechManagerRecognitionStatusChangeProtocol *listener) const
    {
        return m_listeners.contains(listener);
    }

    // The socket of the current session; null when there is none.
    QWebSocket *webSocket() const;
    // Append handle of the current session's raw audio file; null when none
    // is open.
    QFile *fileHandle() const { return m_fileHandle.get(); }
    // The device link's recording copy: appends the decoded audio of device
    // streams to the open file; nothing while none is open.
    void writeData(const QByteArray &data) override;
    QString pcmPath() const { return m_pcmPath; }
    static QString pcmFilePath();
    static QString wavFilePath();

    // The service address for the current settings: the configured address
    // with "region=<region>", or "region=out" for an international receiver.
    QUrl serviceURL() const;
    // The device stream's label in the frames, for the current device state.
    QXAsrAudioFormat deviceAudioFormat() const;
    // What the device link hands over for the current device state: what the
    // offline engine's audio is converted from.
    QXAsrAudioFormat deliveredAudioFormat() const;

    // Neighbours that later features register: the hot words sent with every
    // frame, and what silences speech output before a capture starts.
    void setHotWordsProvider(std::function<QString()> hotWords) { m_c.hotWords = std::move(hotWords); }
    void setOutputSilencer(std::function<void()> silencer) { m_c.silenceOutput = std::move(silencer); }
    void setFileDecoderForTesting(std::function<std::unique_ptr<AudioFileDecoder>()> decoder)
    {
        m_c.fileDecoder = std::move(decoder);
    }
    void setAnswerHandler(std::function<void(const QJsonValue &)> handler) { m_c.answerHandler = std::move(handler); }

    // Queues an audio file for the file-mode session begun with
    // beginAsrIsTransferAudio(true): its audio as 16 kHz mono 16-bit PCM,
    // cut into 1280-byte blocks. ".pcm" files are taken as that PCM already,
    // WAV files are read here and other formats go through the decoder. The
    // first block goes when the socket opens, then one every 40 ms, then the
    // end frame; listeners get the progress with the job after each frame.
    // The job ends with the end message: success with the whole text at the
    // last reply, failure (and nothing more sent) when the file cannot be
    // decoded, the connection fails, the session is cancelled or a voice
    // session begins.
    void transferAudioWithFilePath(const QString &path, QXTransferAudioModel *job);
    QXTransferAudioModel *currentTransferAudioModel() const;
    // Tells in the voice popup why a file job failed; the message goes after
    // kTransferFailureShownMs. Texts come localised.
    void showTransferFailure(const QString &message);
    qsizetype allTransferArrCount() const { return m_allTransferArrCount; }
    bool isTransferAudio() const { return m_isTransferAudio; }

    // Session state (tests and the voice popup).
    qint64 status() const { return m_status; }
    bool isEnd() const { return m_isEnd; }
    bool isCancel() const { return m_isCancel; }
    bool manualEnd() const { return m_manualEnd; }
    bool usesSpeechSdk() const { return m_useSdk; }
    QString resultText() const { return m_transcript.resultText(); }
    QString clientId() const { return m_clientId; }

  private:
    enum class Source { None, Microphone, Device };

    void openSocket();
    void closeSocket();
    void onSocketConnected(QWebSocket *socket);
    void onSocketError(QWebSocket *socket);
    void reportSocketFailure(QWebSocket *socket);
    void onSocketMessage(QWebSocket *socket, const QByteArray &message);
    void resultDictionary(const QByteArray &message);
    void startRecord();
    QXAsrAudioFormat::Device deviceState() const;
    void followDeviceFormat();
    void onAudioBlock(const QByteArray &block, bool sourceEnded, Source source);
    void finishRecording();
    void sendArrayData();
    void sendDataToService(const QByteArray &block);
    void onSdkResult(qint64 status, const QString &text);
    void scheduleEndTail();
    bool isRecordOnly() const;
    void queueTransferAudio(const QByteArray &pcm);
    void startTransferSending();
    void sendTransferBlock();
    void failTransfer(const QString &reason);
    void endTransfer();

    template <class Fn> void forEachListener(Fn fn);

    QXUserInfoData &m_info;
    QXLanguageManager &m_languages;
    Scheduler &m_scheduler;
    QXVoicePopup &m_popup;
    QXAudioCapture &m_capture;
    QXMouseCommandManager &m_facade;
    IFlyASRManager *m_sdk;
    Collaborators m_c;

    AudioResultBlock m_audioResultBlock;
    qint64 m_status = 0;
    bool m_isEnd = false;
    bool m_isCancel = false;
    bool m_manualEnd = false;
    bool m_isTransferAudio = false;
    bool m_useSdk = false;
    bool m_recordOnly = false;
    Source m_source = Source::None;
    QXAsrTranscript m_transcript;
    std::mutex m_dataLock;
    QList<QByteArray> m_lastData;
    QString m_clientId;
    QList<QXSpeechManagerRecognitionStatusChangeProtocol *> m_listeners;
    QPointer<QWebSocket> m_webSocket;
    QString m_pcmPath;
    std::unique_ptr<QFile> m_fileHandle;
    quint64 m_recording = 0;            // counts recordings, so late clean-ups leave newer files alone
    QXAsrAudioFormat m_format;          // the frames' label; its rate is also the WAV copy's
    QXSpeechAudioConverter m_converter; // from what the source delivers to the engine's PCM
    Scheduler::TimerId m_endTimer = 0;
    Scheduler::TimerId m_failureShownTimer = 0;
    QPointer<QXTransferAudioModel> m_currentTransferAudioModel;
    bool m_transferRunning = false; // a job is queued or being sent
    bool m_transferQueued = false;  // its blocks are in m_lastData
    bool m_transferSending = false;
    qsizetype m_allTransferArrCount = 0;
    Scheduler::TimerId m_transferTimer = 0;
    std::unique_ptr<AudioFileDecoder> m_decoder;
    std::shared_ptr<QXWebApiAsrService *> m_self;
};
