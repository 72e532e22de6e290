#pragma once

#include "cloud/QXAIContentModel.h"
#include "cloud/QXNetError.h"
#include "cloud/QXNetSceneInterface.h"
#include "cloud/QXReplyReader.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QNetworkRequest>

#include <functional>
#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class Scheduler;

// Runs the cloud requests: the endpoint scenes and four requests that do not
// fit a scene (screenshot OCR, AI chat, speech-chip token, document OCR).
//
// All transfers go through one QNetworkAccessManager on the main thread;
// calls from other threads hop there first. Every callback runs later on the
// main thread, never inside the call that started the request; a scene's
// callback runs exactly once. A reply is read only when it arrived complete
// with a 2xx status. Time-outs run on the scheduler.
class QXHttpRequestManager {
  public:
    static QXHttpRequestManager &sharedInstance();

    // A manager of its own (tests). A null scheduler means Scheduler::main()
    // at each request.
    explicit QXHttpRequestManager(Scheduler *scheduler = nullptr);
    ~QXHttpRequestManager();
    QXHttpRequestManager(const QXHttpRequestManager &) = delete;
    QXHttpRequestManager &operator=(const QXHttpRequestManager &) = delete;

    // Sends the scene's request; the callback (which may be empty) gets the
    // part of the reply that the scene's mode selects, or a QXNetError.
    void httpRequestWithScene(std::shared_ptr<QXNetSceneInterface> scene, QXNetCallback callback);

    // Screenshot OCR of PNG bytes; ok with the recognised lines.
    void doubleMonkeyOcrWithBase64ImageData(const QByteArray &imageData, QXNetCallback callback);

    // Sends the last five turns and fills the current turn's answer. Calls
    // back (true, current) for each answer part, 5 ms apart, then once more
    // after marking the turn finished; (false, error) on failure.
    void chatGPT(const QList<QXAIContentModelPtr> &turns, QXAIContentModelPtr current, QXNetCallback callback);

    // Fetches the speech chip's access token with the authorization values
    // the device gave, stores token and expiry, and calls back (true, token).
    void getIFlytekTokenWithCallback(QXNetCallback callback);

    // Document OCR through the dictation vendor's service; ok with the text.
    void ocrWithBase64ImageData(const QByteArray &imageData, QXNetCallback callback);

    // Reads a chat reply of the given request in chunks of at most 1024
    // bytes, 50 ms apart, updating the turn's answer and calling back after
    // each chunk; marks the turn finished and calls back once more at the end.
    void resumeDataTaskWithRequest(const QNetworkRequest &request, const QByteArray &method, const QByteArray &body,
                                   QXAIContentModelPtr current, QXNetCallback callback);

    // The chat body: the message list of the last five turns as JSON, and
    // that text enciphered and base64-encoded (empty when enciphering fails).
    static QByteArray chatMessagesJson(const QList<QXAIContentModelPtr> &turns);
    static QByteArray chatRequestBody(const QList<QXAIContentModelPtr> &turns);
    static QString chatBodyKey();
    static QString chipProductId();

    QNetworkAccessManager &urlSessionManager();

  private:
    struct Transfer;
    struct Outcome;
    using JsonDone = std::function<void(const QXNetResult &parsed, const QJsonValue &json)>;

    // Sends one transfer and hands its outcome, once, to done on the main thread.
    void send(const std::shared_ptr<Transfer> &transfer, std::function<void(const Outcome &)> done);
    struct Call;
    void start(const std::shared_ptr<Transfer> &transfer, const std::shared_ptr<Call> &call);
    void finish(const std::shared_ptr<Call> &call, const Outcome &outcome);
    // send, then the HTTP-level checks and the JSON parse of the reply.
    void sendForJson(const std::shared_ptr<Transfer> &transfer, const QStringList &accepted, JsonDone done);
    void startScene(const std::shared_ptr<QXNetSceneInterface> &scene, const QXNetCallback &callback);
    void deliverChatParts(const QStringList &answers, qsizetype index, const QXAIContentModelPtr &current,
                          const QXNetCallback &callback);
    void deliverReaderChunks(const QByteArray &body, qsizetype offset, const QXAIContentModelPtr &current,
                             const QXNetCallback &callback);
    Scheduler &scheduler() const;

    Scheduler *m_scheduler;
    std::unique_ptr<QNetworkAccessManager> m_session;
};
