/*
 * Runs a speech-recognition session over one of three paths and reports transcripts to registered
 * listeners. A live session records only, feeds the offline SDK engine, or streams frames to the
 * cloud websocket. File transcription always uses the websocket, sending the decoded PCM in blocks
 * on a timer. Audio arrives from the microphone capture or the device link, is queued in
 * m_lastData under m_dataLock, and is written to a PCM file that becomes a WAV file at the end.
 * Timers and callbacks hold weak copies of m_self, so they do nothing once the service is
 * destroyed.
 */
#include "voice/QXWebApiAsrService.h"

#include "cloud/QXCloudURLs.h"
#include "device/QXMouseCommandManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "voice/IFlyASRManager.h"
#include "platform/AudioMedia.h"
#include "platform/Service.h"
#include "voice/QXAsrProtocol.h"
#include "voice/QXAudioFileReader.h"
#include "voice/QXAudioCapture.h"
#include "voice/QXSpeechManagerRecognitionStatusChangeProtocol.h"
#include "voice/QXVoicePopup.h"
#include "voice/QXVoiceServices.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrlQuery>
#include <QWebSocket>

namespace {

// Dynamic properties set on each socket: "opened" records that connected fired, and "failed"
// records that its failure was already reported.
const char kOpenedProperty[] = "quellixAsrOpened";
const char kFailedProperty[] = "quellixAsrFailed";

} // namespace

QXWebApiAsrService::QXWebApiAsrService(const Collaborators &c)
    : m_info(*c.info), m_languages(*c.languages), m_scheduler(*c.scheduler), m_popup(*c.popup), m_capture(*c.capture),
      m_facade(*c.facade), m_sdk(c.sdk), m_c(c), m_self(std::make_shared<QXWebApiAsrService *>(this))
{
    if (m_sdk) {
        std::weak_ptr<QXWebApiAsrService *> weak = m_self;
        m_sdk->setRecognitionResultBlock([weak](qint64 status, const QString &text) {
            if (auto self = weak.lock())
                (*self)->onSdkResult(status, text);
        });
    }
}

QXWebApiAsrService::~QXWebApiAsrService()
{
    // Reset first, so that any callback still queued finds no owner.
    m_self.reset();
    m_scheduler.cancel(m_endTimer);
    m_scheduler.cancel(m_failureShownTimer);
    m_scheduler.cancel(m_transferTimer);
    if (m_sdk)
        m_sdk->setRecognitionResultBlock(nullptr);
    if (QWebSocket *socket = m_webSocket.data()) {
        // Signals are disconnected before abort, so the disconnected and error handlers, which use
        // this object, do not run during destruction.
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        socket->abort();
        delete socket;
    }
}

QXWebApiAsrService &QXWebApiAsrService::sharedInstance()
{
    return QXVoiceServices::shared().recognizer();
}

QString QXWebApiAsrService::pcmFilePath()
{
    // The name is the same each time, so every recording reuses and overwrites one path.
    return QXToolManager::getFilePath(QStringLiteral("%1.pcm").arg(QStringLiteral("Test")));
}

QString QXWebApiAsrService::wavFilePath()
{
    return QXToolManager::getFilePath(QStringLiteral("%1.wav").arg(QStringLiteral("Test")));
}

QWebSocket *QXWebApiAsrService::webSocket() const
{
    return m_webSocket.data();
}

bool QXWebApiAsrService::isWebSocketOpen() const
{
    return m_webSocket && m_webSocket->state() == QAbstractSocket::ConnectedState;
}

bool QXWebApiAsrService::isOfflineEngineFinishing() const
{
    // True only while this session chose the SDK path and the engine reports that it is finishing.
    return m_useSdk && m_sdk && m_sdk->isFinishing();
}

QUrl QXWebApiAsrService::serviceURL() const
{
    QUrl url(QXCloudURLs::asrServerURL());
    QUrlQuery query(url);
    const QString region = m_info.region();
    // A region from settings wins. Otherwise mouseSource 1 adds region "out", and any other source
    // adds no region parameter.
    if (!region.isEmpty())
        query.addQueryItem(QStringLiteral("region"), region);
    else if (m_info.mouseInfoItem().mouseSource() == 1)
        query.addQueryItem(QStringLiteral("region"), QStringLiteral("out"));
    url.setQuery(query);
    return url;
}

QXAsrAudioFormat::Device QXWebApiAsrService::deviceState() const
{
    // Without a receiverIds callback, vid and pid are both 0.
    const QPair<qint64, qint64> ids = m_c.receiverIds ? m_c.receiverIds() : QPair<qint64, qint64>(0, 0);
    return QXAsrAudioFormat::deviceFrom(m_info, ids.first, ids.second);
}

QXAsrAudioFormat QXWebApiAsrService::deviceAudioFormat() const
{
    return QXAsrAudioFormat::forDevice(deviceState());
}

QXAsrAudioFormat QXWebApiAsrService::deliveredAudioFormat() const
{
    return QXAsrAudioFormat::deliveredByDevice(deviceState());
}

void QXWebApiAsrService::followDeviceFormat()
{
    // The device state may change while it streams (a chip-plan-7 report
    // carries its rate): the label follows it frame by frame, and so does
    // the engine's conversion.
    const QXAsrAudioFormat::Device device = deviceState();
    m_format = QXAsrAudioFormat::forDevice(device);
    const QXAsrAudioFormat delivered = QXAsrAudioFormat::deliveredByDevice(device);
    // The converter is reset only when the delivered format changes, not on every frame.
    if (!(delivered == m_converter.format()))
        m_converter.reset(delivered);
}

template <class Fn> void QXWebApiAsrService::forEachListener(Fn fn)
{
    // A copy: a listener may add or remove listeners while it is told.
    const auto listeners = m_listeners;
    for (QXSpeechManagerRecognitionStatusChangeProtocol *listener : listeners) {
        // A listener removed by an earlier one in the same pass is skipped. One added during the
        // pass is first told on the next event.
        if (m_listeners.contains(listener))
            fn(*listener);
    }
}

void QXWebApiAsrService::addStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener)
{
    // Null and duplicate listeners are ignored, so each listener is told once per event.
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void QXWebApiAsrService::removeStatusListener(QXSpeechManagerRecognitionStatusChangeProtocol *listener)
{
    m_listeners.removeAll(listener);
}

bool QXWebApiAsrService::isRecordOnly() const
{
    // Record-only needs all of these: a laser device, voice on, function index 0, and a press-type
    // callback that answers 33.
    return m_info.isLaser() && m_info.isVoice() && m_info.laserPenVoiceFunctionIndex() == 0 && m_c.pressType &&
           m_c.pressType() == 33;
}

void QXWebApiAsrService::beginAsrIsTransferAudio(bool transfer, AudioResultBlock callback)
{
    // One session at a time: a new one displaces a running file job.
    if (m_transferRunning)
        failTransfer(QStringLiteral("新的会话开始"));
    m_isTransferAudio = transfer;
    m_transcript.clear();
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        // m_lastData is read and written only while m_dataLock is held.
        m_lastData.clear();
    }
    m_isEnd = false;
    m_isCancel = false;
    m_manualEnd = false;
    m_audioResultBlock = std::move(callback);
    // The previous session's end step must not reach into this one.
    m_scheduler.cancel(m_endTimer);
    m_endTimer = 0;
    // A file job's failure message must not close the new session's popup.
    m_scheduler.cancel(m_failureShownTimer);
    m_failureShownTimer = 0;
    // The path flags are cleared before a path is chosen, so the previous session's choice does
    // not carry over.
    m_useSdk = false;
    m_recordOnly = false;

    // File jobs always go to the websocket service: the offline engine and
    // the record-only mode are for live audio.
    if (transfer) {
        openSocket();
        return;
    }
    if (isRecordOnly()) {
        // Record-only writes the recording to file and never opens a socket; sendArrayData returns
        // early on this flag.
        m_recordOnly = true;
        startRecord();
        return;
    }
    if (m_sdk && m_info.isIFlyAsr()) {
        m_useSdk = true;
        const QString code = m_languages.readAudioLanguageCode();
        const QVariantList rows = m_languages.audioLanguageArr();
        const quint64 index = m_languages.audioLanguageIndex();
        // An index outside the rows gives an empty name, so then only the code can select the
        // traditional variant.
        const QString rowName = index < quint64(rows.size())
                                    ? rows.at(qsizetype(index)).toMap().value(QStringLiteral("name")).toString()
                                    : QString();
        // Example: code "ZH_TW" sends "zh-hk" as the recognition language, while any other code
        // with an ordinary row name is sent unchanged.
        const bool traditional = code == QLatin1String("ZH_TW") || rowName.contains(QStringLiteral("繁体"));
        m_sdk->asr().rlang(traditional ? QStringLiteral("zh-hk") : code);
        m_sdk->asr().ptt(m_info.punctuationSwitch() ? 1 : 0);
        // Recording starts only if the engine accepted the start; otherwise this call does nothing
        // further.
        if (m_sdk->startAsr())
            startRecord();
        return;
    }
    openSocket();
}

void QXWebApiAsrService::openSocket()
{
    // Status 0 means the next frame sent is the first one and carries the start flag.
    m_status = 0;
    if (m_webSocket)
        closeSocket();
    auto *socket = new QWebSocket();
    // Each handler captures its socket and compares it with m_webSocket, so events from a replaced
    // socket are ignored. The socket is the context object, so the connections end with it.
    QObject::connect(socket, &QWebSocket::connected, socket, [this, socket] { onSocketConnected(socket); });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket,
                     [this, socket] { onSocketError(socket); });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [this, socket] {
        if (m_webSocket == socket) {
            m_webSocket = nullptr;
            // A refused connection may say so by dropping before it reports the error.
            if (!socket->property(kOpenedProperty).toBool())
                reportSocketFailure(socket);
            else if (m_transferRunning)
                failTransfer(QStringLiteral("连接断开"));
        }
        // deleteLater is used, not delete, because this code runs inside the socket's own signal.
        socket->deleteLater();
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                     [this, socket](const QString &message) { onSocketMessage(socket, message.toUtf8()); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket,
                     [this, socket](const QByteArray &message) { onSocketMessage(socket, message); });
    m_webSocket = socket;
    // open is asynchronous: the connected or error handler decides what happens next.
    socket->open(serviceURL());
    QXToolManager::writeLog(QStringLiteral("开始连接语音识别服务器"));
}

void QXWebApiAsrService::closeSocket()
{
    QXToolManager::writeLog(QStringLiteral("关闭长连接"));
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        m_lastData.clear();
    }
    QWebSocket *socket = m_webSocket.data();
    m_webSocket = nullptr;
    if (!socket)
        return;
    // Disconnecting before close means a deliberate close never runs the disconnected handler, so
    // it is never reported as a failure.
    QObject::disconnect(socket, nullptr, nullptr, nullptr);
    socket->close();
    socket->deleteLater();
}

void QXWebApiAsrService::onSocketConnected(QWebSocket *socket)
{
    if (socket != m_webSocket)
        return;
    socket->setProperty(kOpenedProperty, true);
    QXToolManager::writeLog(QStringLiteral("连接socket成功"));
    // There are three outcomes: a file job starts sending, a live session starts recording, or a
    // session that ended or was cancelled during the connect closes the socket.
    if (m_isTransferAudio) {
        startTransferSending();
    } else if (!m_isEnd && !m_isCancel) {
        startRecord();
    } else {
        QXToolManager::writeLog(QStringLiteral("---还没开始就结束了---"));
        closeSocket();
    }
}

void QXWebApiAsrService::onSocketError(QWebSocket *socket)
{
    if (socket != m_webSocket)
        return;
    reportSocketFailure(socket);
    closeSocket();
}

void QXWebApiAsrService::reportSocketFailure(QWebSocket *socket)
{
    // Both the error and the disconnected handler can report the same socket; the flag shows the
    // message only once.
    if (socket->property(kFailedProperty).toBool())
        return;
    socket->setProperty(kFailedProperty, true);
    QXToolManager::writeLog(QStringLiteral("连接socket失败:%1").arg(socket->errorString()));
    const QString message = rozAppLocalizedString("连接服务器失败,请检查网络");
    // A live session's popup goes at the key release.
    if (m_isTransferAudio)
        showTransferFailure(message);
    else
        m_popup.showSpeechView(message, 0);
    if (m_transferRunning)
        failTransfer(socket->errorString());
}

void QXWebApiAsrService::showTransferFailure(const QString &message)
{
    m_popup.showSpeechView(message, 0);
    // No key release ends a file job's popup: it goes by itself.
    m_scheduler.cancel(m_failureShownTimer);
    m_failureShownTimer = m_scheduler.after(kTransferFailureShownMs, [this] {
        m_failureShownTimer = 0;
        m_popup.dismissSpeechView();
    });
}

void QXWebApiAsrService::onSocketMessage(QWebSocket *socket, const QByteArray &message)
{
    // After a cancel or a manual end, late replies are dropped.
    if (socket != m_webSocket || m_isCancel || m_manualEnd)
        return;
    resultDictionary(message);
}

void QXWebApiAsrService::resultDictionary(const QByteArray &message)
{
    const std::optional<QXAsrProtocol::Reply> reply = QXAsrProtocol::decodeReply(message);
    // A reply that does not decode is only logged and changes nothing.
    if (!reply) {
        QXToolManager::writeLog(QStringLiteral("---webSocket:didReceiveMessage:%1---").arg(QString::fromUtf8(message)));
        return;
    }
    if (reply->type == QLatin1String("LAST"))
        closeSocket();
    const QXAsrTranscript::Update update = m_transcript.apply(reply->type, reply->text);
    if (update.status == 1)
        m_status = 1;
    if (update.hasWholeText)
        forEachListener([&](auto &l) { l.speechManagerRecognitionStatusChangeRecognizingAsr(update.allText); });
    forEachListener([&](auto &l) {
        l.speechManagerRecognitionStatusChangeRecognizingAsr(update.allText, update.newText, update.status);
    });
    if (update.isLast) {
        // The outcome is taken before m_isCancel is cleared a few lines below.
        const bool success = !m_isCancel;
        if (m_transferRunning)
            endTransfer();
        forEachListener([&](auto &l) { l.speechManagerRecognitionStatusChangeEndAsr(update.allText, success); });
        m_currentTransferAudioModel = nullptr;
        m_isCancel = false;
        // The semantic answer is handed on only for a successful final reply with the semantic
        // switch on.
        if (success && m_info.semanticSwitch() && m_c.answerHandler)
            m_c.answerHandler(reply->dm);
    }
    if (m_audioResultBlock)
        m_audioResultBlock(true, update.allText, update.isLast);
}

void QXWebApiAsrService::startRecord()
{
    if (m_c.silenceOutput)
        m_c.silenceOutput();
    QXToolManager::writeLog(QStringLiteral("开始录音"));
    m_transcript.clear();
    // The id is the prefix followed by the current seconds since the epoch.
    m_clientId = QStringLiteral("clientId%1").arg(QDateTime::currentSecsSinceEpoch());

    QXToolManager::deleteFileWithPath(pcmFilePath());
    QXToolManager::deleteFileWithPath(wavFilePath());
    m_pcmPath = pcmFilePath();
    // m_recording numbers the recordings. Callbacks carry the number they started with and act
    // only while it is still current.
    ++m_recording;
    m_fileHandle = QXToolManager::createFileHandleWithPath(m_pcmPath, true);

    std::weak_ptr<QXWebApiAsrService *> weak = m_self;
    if (m_facade.isFromMicData()) {
        m_source = Source::Microphone;
        m_format = QXAsrAudioFormat::microphone();
        // Microphone audio is labelled and converted in the same format.
        m_converter.reset(m_format);
        const quint64 recording = m_recording;
        m_capture.startRecordWithBlock([weak, recording](const QByteArray &pcm) {
            auto self = weak.lock();
            // A capture still running from an earlier recording is stopped by
            // this start and hands its closing block to its own consumer:
            // that block belongs to no socket, file or frame state of now.
            if (self && (*self)->m_recording == recording)
                (*self)->onAudioBlock(pcm, !(*self)->m_capture.isRecording(), Source::Microphone);
        });
    } else {
        m_source = Source::Device;
        m_format = deviceAudioFormat();
        // Device audio is labelled with the device format, while the converter takes the format
        // the device actually delivers.
        m_converter.reset(deliveredAudioFormat());
        m_facade.setSendVoiceDataBlock([weak](bool isStartVoice, const QByteArray &chunk) {
            if (auto self = weak.lock())
                (*self)->onAudioBlock(chunk, !isStartVoice, Source::Device);
        });
    }
    QXToolManager::writeLog(QStringLiteral("%1,path=%2").arg(QLatin1String("startRecord"), m_pcmPath));
    QXToolManager::writeLog(QStringLiteral("%1,End").arg(QLatin1String("startRecord")));
}

void QXWebApiAsrService::onAudioBlock(const QByteArray &block, bool sourceEnded, Source source)
{
    if (m_isCancel) {
        m_isCancel = false;
        return;
    }
    if (source == Source::Device)
        followDeviceFormat();
    if (m_useSdk) {
        // The engine takes every source, always as 16 kHz 16-bit PCM.
        if (m_sdk)
            m_sdk->sendPcmData(m_converter.convert(block));
    } else {
        {
            std::lock_guard<std::mutex> lock(m_dataLock);
            // On the websocket path each block is queued, then the oldest queued block is sent,
            // one out for each one in.
            m_lastData.append(block);
        }
        sendArrayData();
    }
    // Device streams (USB and BLE) reach the file as decoded PCM through the
    // device link's recording copy (writeData); writing their raw chunks here
    // as well would mix ADPCM into the PCM file.
    if (m_fileHandle && source == Source::Microphone)
        m_fileHandle->write(block);
    if (sourceEnded) {
        // At the end of the source the file is closed and converted, and the SDK engine is
        // stopped.
        finishRecording();
        if (m_useSdk && m_sdk)
            m_sdk->stopAsr();
    }
}

void QXWebApiAsrService::writeData(const QByteArray &data)
{
    // Device audio reaches the file here, but only while a recording file is open.
    if (m_fileHandle)
        m_fileHandle->write(data);
}

void QXWebApiAsrService::finishRecording()
{
    // Calls after the file is closed return at once, so the WAV conversion runs once per
    // recording.
    if (!m_fileHandle)
        return;
    m_fileHandle->close();
    m_fileHandle.reset();
    // The WAV header uses the sample rate of the current label, m_format.
    QXToolManager::pcmConvertToWav(m_pcmPath, wavFilePath(), m_format.sampleRate());
    const QString path = m_pcmPath;
    const quint64 recording = m_recording;
    std::weak_ptr<QXWebApiAsrService *> weak = m_self;
    m_scheduler.after(kPcmRemovalDelayMs, [weak, path, recording] {
        auto self = weak.lock();
        // A newer recording owns the file by now.
        if (self && (*self)->m_recording == recording && !(*self)->m_fileHandle)
            QXToolManager::deleteFileWithPath(path);
    });
}

void QXWebApiAsrService::sendArrayData()
{
    if (m_recordOnly)
        return;
    QByteArray first;
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        if (m_lastData.isEmpty())
            return;
        // Blocks leave in arrival order.
        first = m_lastData.takeFirst();
    }
    sendDataToService(first);
}

void QXWebApiAsrService::sendDataToService(const QByteArray &block)
{
    // A block that has already been taken is not sent while the socket is not connected.
    if (!isWebSocketOpen())
        return;
    // When nothing still produces audio (the capture stopped, no file job, device voice off), this
    // frame is marked as the last one.
    if (!m_capture.isRecording() && !m_isTransferAudio && !m_facade.isStartVoice())
        m_status = 2;
    QXAsrProtocol::Frame frame;
    frame.apiKey = m_info.appKey();
    frame.language = m_languages.readAudioLanguageCode();
    frame.clientId = m_clientId;
    frame.audio = block;
    frame.deviceNo = QXToolManager::macAddressText().toLower();
    frame.serialNo = m_info.mouseInfoItem().sn();
    frame.punctuation = m_info.punctuationSwitch();
    frame.phrases = m_c.hotWords ? m_c.hotWords() : QString();
    frame.rate = m_format.rate;
    frame.format = m_format.format;
    frame.nlu = m_info.semanticSwitch();
    // Example: the first frame has start true and end false, middle frames have both false, and a
    // frame sent with status 2 has end true.
    frame.start = m_status == 0;
    frame.end = m_status == 2;
    m_webSocket->sendTextMessage(QString::fromUtf8(QXAsrProtocol::encodeFrame(frame)));
    if (m_status == 0)
        m_status = 1;
}

void QXWebApiAsrService::onSdkResult(qint64 status, const QString &text)
{
    // SDK statuses other than 2 are partial results and go to listeners with status 0; status 2 is
    // the final result.
    if (status != 2) {
        forEachListener([&](auto &l) {
            l.speechManagerRecognitionStatusChangeRecognizingAsr(text);
            l.speechManagerRecognitionStatusChangeRecognizingAsr(text, text, 0);
        });
    } else {
        const QString finalText = text;
        const bool success = !m_isCancel;
        forEachListener([&](auto &l) { l.speechManagerRecognitionStatusChangeRecognizingAsr(finalText, text, 2); });
        forEachListener([&](auto &l) { l.speechManagerRecognitionStatusChangeEndAsr(finalText, success); });
        m_isCancel = false;
        // The final SDK result clears the transcript, so the next session starts empty.
        m_transcript.clear();
    }
    if (m_audioResultBlock)
        m_audioResultBlock(true, text, status == 2);
}

void QXWebApiAsrService::scheduleEndTail()
{
    // Only one tail is pending at a time; a later end or cancel moves it.
    m_scheduler.cancel(m_endTimer);
    std::weak_ptr<QXWebApiAsrService *> weak = m_self;
    m_endTimer = m_scheduler.after(kManualEndDelayMs, [weak] {
        auto alive = weak.lock();
        if (!alive)
            return;
        QXWebApiAsrService &self = **alive;
        self.m_endTimer = 0;
        // After the delay, later replies are dropped, the queue is cleared, the device microphone
        // is closed and the SDK engine is stopped. For mouse type 206 in function 0 with press
        // type 33, the popup is also dismissed.
        self.m_manualEnd = true;
        {
            std::lock_guard<std::mutex> lock(self.m_dataLock);
            self.m_lastData.clear();
        }
        if (self.m_facade.isStartVoice())
            self.m_facade.sendCloseMicData();
        if (self.m_useSdk && self.m_sdk)
            self.m_sdk->stopAsr();
        if (self.m_info.mouseInfoItem().mouseType() == 206 && self.m_info.laserPenVoiceFunctionIndex() == 0 &&
            self.m_c.pressType && self.m_c.pressType() == 33)
            self.m_popup.dismissSpeechView();
    });
}

void QXWebApiAsrService::endAsr()
{
    m_isEnd = true;
    // The capture stops now, but replies that arrive before the delayed tail are still processed.
    m_capture.stopRecord();
    scheduleEndTail();
}

void QXWebApiAsrService::cancelAsr()
{
    // A running file job fails first, so its listeners get the transcript so far before it is
    // cleared.
    if (m_transferRunning)
        failTransfer(QStringLiteral("取消"));
    m_isCancel = true;
    m_transcript.clear();
    closeSocket();
    m_capture.stopRecord();
    scheduleEndTail();
    if (m_useSdk && m_sdk)
        m_sdk->stopAsr();
}

QXTransferAudioModel *QXWebApiAsrService::currentTransferAudioModel() const
{
    return m_currentTransferAudioModel.data();
}

void QXWebApiAsrService::transferAudioWithFilePath(const QString &path, QXTransferAudioModel *job)
{
    QXToolManager::writeLog(QStringLiteral("开始转写音频"));
    // A job queued over a running one replaces it: the older one ends.
    if (m_transferRunning)
        failTransfer(QStringLiteral("新的转写开始"));
    m_currentTransferAudioModel = job;
    m_allTransferArrCount = 0;
    m_transcript.clear();
    m_clientId = QStringLiteral("clientId%1").arg(QDateTime::currentSecsSinceEpoch());
    m_status = 0;
    // Every file job is labelled with the microphone format; a .pcm file's bytes are sent
    // unchanged.
    m_format = QXAsrAudioFormat::microphone();
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        m_lastData.clear();
    }
    // Running means a job is active, queued means its blocks are ready, and sending means the send
    // timer has started.
    m_transferRunning = true;
    m_transferQueued = false;
    m_transferSending = false;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failTransfer(QStringLiteral("无法读取文件"));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // A .pcm suffix is sent raw, a RIFF header goes through the WAV reader, and anything else goes
    // to an asynchronous decoder.
    if (QFileInfo(path).suffix().compare(QLatin1String("pcm"), Qt::CaseInsensitive) == 0) {
        queueTransferAudio(bytes);
        return;
    }
    if (bytes.startsWith("RIFF")) {
        if (const std::optional<QByteArray> pcm = QXAudioFileReader::pcmFromWav(bytes))
            queueTransferAudio(*pcm);
        else
            failTransfer(QStringLiteral("无法解码文件"));
        return;
    }
    // An injected decoder is preferred; otherwise the platform's audio service creates one if it
    // is installed.
    if (m_c.fileDecoder)
        m_decoder = m_c.fileDecoder();
    else if (Service<AudioMedia>::isInstalled())
        m_decoder = Service<AudioMedia>::get().createAudioFileDecoder();
    if (!m_decoder) {
        failTransfer(QStringLiteral("无法解码文件"));
        return;
    }
    std::weak_ptr<QXWebApiAsrService *> weak = m_self;
    QPointer<QXTransferAudioModel> expected = job;
    m_decoder->decode(path, [weak, expected](std::optional<AudioFileDecoder::Pcm> pcm) {
        auto self = weak.lock();
        if (!self)
            return;
        QXWebApiAsrService &asr = **self;
        // A job that ended meanwhile, or was replaced, takes nothing.
        if (!asr.m_transferRunning || asr.m_transferQueued || asr.m_currentTransferAudioModel != expected)
            return;
        if (!pcm) {
            asr.failTransfer(QStringLiteral("无法解码文件"));
            return;
        }
        // Decoded audio is converted to mono 16 kHz before it is queued.
        asr.queueTransferAudio(QXAudioFileReader::toMono16k(pcm->samples, pcm->channels, pcm->sampleRate));
    });
}

void QXWebApiAsrService::queueTransferAudio(const QByteArray &pcm)
{
    QList<QByteArray> blocks;
    // Example: with block size B, a file of 2.5·B bytes gives three blocks, the last one half as
    // long.
    for (qsizetype at = 0; at < pcm.size(); at += kTransferBlockBytes)
        blocks.append(pcm.mid(at, kTransferBlockBytes));
    // An empty file still gets one empty block, so sending runs and the stream ends normally.
    if (blocks.isEmpty())
        blocks.append(QByteArray());
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        m_lastData = blocks;
    }
    // The block count is fixed here and is the denominator of the progress value.
    m_allTransferArrCount = blocks.size();
    m_transferQueued = true;
    // The socket may have opened while the file was being decoded.
    if (isWebSocketOpen())
        startTransferSending();
}

void QXWebApiAsrService::startTransferSending()
{
    // The guards let both the connected handler and queueTransferAudio call this, while sending
    // starts only once.
    if (!m_transferRunning || !m_transferQueued || m_transferSending)
        return;
    m_transferSending = true;
    // The first block goes out immediately, then one more on each tick of the timer.
    sendTransferBlock();
    std::weak_ptr<QXWebApiAsrService *> weak = m_self;
    m_scheduler.cancel(m_transferTimer);
    m_transferTimer = m_scheduler.every(kTransferIntervalMs, [weak] {
        if (auto self = weak.lock())
            (*self)->sendTransferBlock();
    });
}

void QXWebApiAsrService::sendTransferBlock()
{
    // Ticks that come while the socket is not open send nothing, and the timer keeps running.
    if (!m_transferRunning || !isWebSocketOpen())
        return;
    QByteArray block;
    qsizetype left = 0;
    bool more = false;
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        if (!m_lastData.isEmpty()) {
            block = m_lastData.takeFirst();
            left = m_lastData.size();
            more = true;
        }
    }
    QPointer<QXTransferAudioModel> job = m_currentTransferAudioModel;
    if (more) {
        sendDataToService(block);
        // Example: with 4 blocks, the first send leaves 3 and gives a progress of 0.25, and the
        // fourth gives 1.0.
        const double progress = 1.0 - double(left) / double(m_allTransferArrCount);
        forEachListener([&](auto &l) { l.speechManagerRecognitionUpdateTransferProgress(progress, job.data()); });
        return;
    }
    // With the queue empty, an empty frame is sent with the end flag and the timer stops. The
    // final reply then ends the job through resultDictionary.
    m_status = 2;
    sendDataToService(QByteArray());
    m_scheduler.cancel(m_transferTimer);
    m_transferTimer = 0;
    forEachListener([&](auto &l) { l.speechManagerRecognitionUpdateTransferProgress(1.0, job.data()); });
}

void QXWebApiAsrService::endTransfer()
{
    m_scheduler.cancel(m_transferTimer);
    m_transferTimer = 0;
    m_transferRunning = false;
    m_transferQueued = false;
    m_transferSending = false;
    // Dropping the decoder here leaves a pending decode callback to be turned away by the
    // m_transferRunning check.
    m_decoder.reset();
}

void QXWebApiAsrService::failTransfer(const QString &reason)
{
    QXToolManager::writeLog(QStringLiteral("转写失败:%1").arg(reason));
    endTransfer();
    // Clearing this flag takes the service out of file mode, so later failures show as a live
    // session's popup.
    m_isTransferAudio = false;
    {
        std::lock_guard<std::mutex> lock(m_dataLock);
        m_lastData.clear();
    }
    closeSocket();
    const QString text = m_transcript.resultText();
    m_transcript.clear();
    // Listeners receive whatever text was recognised so far, marked as not successful.
    forEachListener([&](auto &l) { l.speechManagerRecognitionStatusChangeEndAsr(text, false); });
    m_currentTransferAudioModel = nullptr;
}
