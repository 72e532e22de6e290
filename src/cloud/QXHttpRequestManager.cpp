/*
 * Sends the cloud HTTP requests through one network access manager that is made on first use, and
 * turns each reply into a QXNetResult for a QXNetCallback. Each public entry moves to the main
 * thread with onMain, builds a Transfer holding the request, method, body or multipart form, and
 * time-out, and passes it to send. send arms the time-out on the scheduler and waits for
 * QXHostReach::whenKnown; only then does start issue the request. A shared Call links the
 * time-out, the reply and the done handler, and finish lets through only the first outcome,
 * posting it to the main thread. Scene and one-off replies are then read through QXReplyReader,
 * and chat replies are replayed to the callback piece by piece on scheduler timers.
 */
#include "cloud/QXHttpRequestManager.h"

#include "cloud/QXCloudCodec.h"
#include "cloud/QXCloudURLs.h"
#include "cloud/QXHostReach.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "foundation/ROZLocalizedString.h"
#include "mmkit/MainThread.h"
#include "mmkit/Scheduler.h"

#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <optional>

namespace {

// The chat body's cipher key and the product id the chip vendor issued.
constexpr char kChatBodyKey[] = "Qx4mT9vL2rW8pZ6c";
constexpr char kChipProductId[] = "3f6d2c1a-8b4e-4f7a-9c2d-5e1b0a7f6c39";

// Requests that are not scenes wait as long as the platform's own default.
constexpr int kOneOffTimeoutSeconds = 60;

// Runs fn at once when already on the main thread, else posts it there, so a call made on the main
// thread builds and sends its request before it returns.
void onMain(std::function<void()> fn)
{
    if (MainThread::isCurrent())
        fn();
    else
        MainThread::post(std::move(fn));
}

// An empty callback is skipped, so callers may pass none; otherwise the result is split into the
// callback's two arguments, the ok flag and the result value.
void call(const QXNetCallback &callback, const QXNetResult &result)
{
    if (callback)
        callback(result.ok, result.result);
}

// One plain form-data field named in its Content-Disposition; the OCR file part sets its own
// headers instead because it also needs a file name and a content type.
QHttpPart formField(const QString &name, const QByteArray &value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value);
    return part;
}

// Wraps the shared turn pointer so the callback's result carries the same turn object that the
// delivery loops keep updating.
QVariant turnVariant(const QXAIContentModelPtr &turn)
{
    return QVariant::fromValue(turn);
}

} // namespace

// Everything start needs to issue one request; without changes it is a POST with the one-off
// time-out.
struct QXHttpRequestManager::Transfer {
    QNetworkRequest request;
    QByteArray method = QByteArrayLiteral("POST");
    QByteArray body;
    QHttpMultiPart *form = nullptr; // handed to the reply, which deletes it
    // Zero or less arms no timer in send, so such a request waits as long as the transfer itself
    // takes.
    int timeoutSeconds = kOneOffTimeoutSeconds;

    explicit Transfer(const QUrl &url) : request(url) {}
};

// What came back: a failure below HTTP (nothing to read), or a complete reply.
struct QXHttpRequestManager::Outcome {
    // Set when no usable HTTP reply came or the time-out fired; status, contentType and body then
    // keep their defaults and are not read.
    std::optional<QXNetError> failure;
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    static Outcome failed(const QXNetError &error)
    {
        Outcome outcome;
        outcome.failure = error;
        return outcome;
    }
};

QXHttpRequestManager &QXHttpRequestManager::sharedInstance()
{
    // Lives until the process ends; never torn down behind a pending reply.
    static auto *instance = new QXHttpRequestManager;
    return *instance;
}

QXHttpRequestManager::QXHttpRequestManager(Scheduler *scheduler) : m_scheduler(scheduler) {}

QXHttpRequestManager::~QXHttpRequestManager() = default;

Scheduler &QXHttpRequestManager::scheduler() const
{
    return m_scheduler != nullptr ? *m_scheduler : Scheduler::main();
}

// Made on first use; send passes it as the context of the host lookup, so it exists before any
// request leaves.
QNetworkAccessManager &QXHttpRequestManager::urlSessionManager()
{
    if (!m_session)
        m_session = std::make_unique<QNetworkAccessManager>();
    return *m_session;
}

QString QXHttpRequestManager::chatBodyKey()
{
    return QString::fromLatin1(kChatBodyKey);
}

QString QXHttpRequestManager::chipProductId()
{
    return QString::fromLatin1(kChipProductId);
}

// ---- Transport ----

// One request on its way: its reply once made, its time-out, and whether its
// outcome went out (exactly one does).
struct QXHttpRequestManager::Call {
    // Receives the single outcome that finish posts.
    std::function<void(const Outcome &)> done;
    // Null until start makes the reply, and null again once the reply is deleted; the timer uses
    // null to tell that the host lookup is still pending.
    QPointer<QNetworkReply> reply;
    Scheduler *clock = nullptr;
    // True only when no scheduler was injected; passed with clock and timer to
    // cancelUnlessReplaced.
    bool onMainClock = false;
    // 0 when no timer was armed or after it has fired.
    Scheduler::TimerId timer = 0;
    // Set by the timer so the finished handler reports a time-out instead of the abort's own
    // error.
    bool timedOut = false;
    bool finished = false;
};

namespace {

QXNetError networkFailure()
{
    return QXNetError{rozAppLocalizedString(QStringLiteral("请检查网络")), QXNetError::NetworkFailure};
}

QXNetError timedOutFailure()
{
    return QXNetError{rozAppLocalizedString(QStringLiteral("请求超时")), QXNetError::TimedOut};
}

} // namespace

// The first outcome wins, and later ones are dropped, such as a lookup answer or a finished signal
// arriving after a time-out was already reported. The outcome is posted, so done never runs inside
// the caller's stack.
void QXHttpRequestManager::finish(const std::shared_ptr<Call> &call, const Outcome &outcome)
{
    if (call->finished)
        return;
    call->finished = true;
    // The timer may already have fired and cleared itself to 0, in which case there is nothing
    // left to cancel.
    Scheduler::cancelUnlessReplaced(call->clock, call->timer, call->onMainClock);
    MainThread::post([done = call->done, outcome] { done(outcome); });
}

void QXHttpRequestManager::send(const std::shared_ptr<Transfer> &transfer, std::function<void(const Outcome &)> done)
{
    auto call = std::make_shared<Call>();
    call->done = std::move(done);
    call->clock = &scheduler();
    call->onMainClock = m_scheduler == nullptr;
    if (transfer->timeoutSeconds > 0) {
        // Example: 60 seconds becomes 60000 ms; the product is taken in qint64 so a large scene
        // time-out does not overflow int.
        call->timer = call->clock->after(qint64(transfer->timeoutSeconds) * 1000, [this, call] {
            call->timer = 0;
            call->timedOut = true;
            // A running reply is aborted and its finished handler reports the time-out; with no
            // reply yet, the lookup is still pending, so the time-out is reported here and the
            // lookup's answer later finds finished set; a reply that is no longer running is left
            // to its own finished handler.
            if (call->reply && call->reply->isRunning())
                call->reply->abort(); // its finished signal reports the time-out
            else if (!call->reply)
                finish(call, Outcome::failed(timedOutFailure())); // still looking the host up
        });
    }
    // The name first: a host that cannot be found fails as the request would,
    // without loading TLS for it. Its callback is posted, so it is never heard
    // inside this call.
    QXHostReach::whenKnown(transfer->request.url(), &urlSessionManager(), [this, transfer, call](bool mayReach) {
        // The time-out already answered during the lookup, so no request goes out after its caller
        // heard a time-out.
        if (call->finished)
            return;
        // A name that was not found with no proxy to carry the request gives the same network
        // failure the request itself would have given.
        if (!mayReach)
            finish(call, Outcome::failed(networkFailure()));
        else
            start(transfer, call);
    });
}

void QXHttpRequestManager::start(const std::shared_ptr<Transfer> &transfer, const std::shared_ptr<Call> &call)
{
    QNetworkAccessManager &session = urlSessionManager();
    QNetworkReply *reply = nullptr;
    // The reply takes the form as its child, and the pointer is cleared so the Transfer never
    // refers to the form once the reply deletes it.
    if (transfer->form != nullptr) {
        reply = session.post(transfer->request, transfer->form);
        transfer->form->setParent(reply);
        transfer->form = nullptr;
    } else if (transfer->method == "GET" && transfer->body.isEmpty()) {
        reply = session.get(transfer->request);
    } else if (transfer->method == "POST") {
        reply = session.post(transfer->request, transfer->body);
    } else {
        // Any other method, such as PUT or DELETE, goes out as a custom request carrying the body.
        reply = session.sendCustomRequest(transfer->request, transfer->method, transfer->body);
    }
    call->reply = reply;

    // The reply is the connection's context, so the handler goes away together with the reply.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, call] {
        Outcome outcome;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A time-out wins even when a status had already arrived before the abort.
        if (call->timedOut) {
            outcome.failure = timedOutFailure();
        } else if (!status.isValid()) {
            outcome.failure = networkFailure();
        } else {
            outcome.status = status.toInt();
            // Example: 204 counts as success; 404 does not, but its body is still read so the
            // reader can report the server's answer.
            const bool success = outcome.status >= 200 && outcome.status <= 299;
            // A 2xx reply that broke off is not read: its body is not whole.
            if (success && reply->error() != QNetworkReply::NoError) {
                outcome.failure = networkFailure();
            } else {
                outcome.contentType = reply->rawHeader(QByteArrayLiteral("Content-Type"));
                outcome.body = reply->readAll();
            }
        }
        // Deleted only after this handler returns; the Call's QPointer becomes null at that time.
        reply->deleteLater();
        finish(call, outcome);
    });
}

// Failures below HTTP reach done with an undefined JSON value; otherwise parseBody checks the
// status and the content type against accepted, fills json, and both results go to done.
void QXHttpRequestManager::sendForJson(const std::shared_ptr<Transfer> &transfer, const QStringList &accepted,
                                       JsonDone done)
{
    send(transfer, [accepted, done](const Outcome &outcome) {
        if (outcome.failure) {
            done(QXNetResult::failure(*outcome.failure), QJsonValue(QJsonValue::Undefined));
            return;
        }
        QJsonValue json;
        const QXNetResult parsed =
            QXReplyReader::parseBody(outcome.status, outcome.contentType, outcome.body, accepted, &json);
        done(parsed, json);
    });
}

// ---- Scenes ----

void QXHttpRequestManager::httpRequestWithScene(std::shared_ptr<QXNetSceneInterface> scene, QXNetCallback callback)
{
    // Scenes may be sent from any thread; everything after this point runs on the main thread.
    onMain([this, scene = std::move(scene), callback = std::move(callback)] { startScene(scene, callback); });
}

void QXHttpRequestManager::startScene(const std::shared_ptr<QXNetSceneInterface> &scene, const QXNetCallback &callback)
{
    // A null scene still gets its BadURL answer posted, so the callback runs later and never
    // inside this call.
    if (!scene) {
        MainThread::post([callback] { call(callback, QXNetResult::failure(QXNetError::system(QXNetError::BadURL))); });
        return;
    }
    // Example: a scene method "get" becomes "GET", so the comparisons below and in start match it.
    const QByteArray method = scene->httpMethod().toUpper().toLatin1();
    // Scenes escape every value they insert, so the text is already a valid
    // URL; the tolerant parse only tidies what a configured base may hold.
    QUrl url(scene->requestURL(), QUrl::TolerantMode);
    // Only http and https are sent; any other scheme, or a URL that fails to parse, gets BadURL.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        MainThread::post([callback] { call(callback, QXNetResult::failure(QXNetError::system(QXNetError::BadURL))); });
        return;
    }

    // A URL that names the device ("sn=") goes without the common parameters.
    const QByteArray encoded = url.toEncoded(QUrl::RemoveFragment);
    // The test looks at the whole encoded text without the fragment, so "sn=" in the path or in
    // any query key drops the scene's parameters.
    const QXStringMap parameters = encoded.contains("sn=") ? QXStringMap{} : scene->requestParameters();
    // Only a GET carries the parameters; for any other method they are not sent at all.
    if (method == "GET" && !parameters.isEmpty()) {
        QStringList pairs;
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            pairs << QXCloudCodec::queryEscaped(it.key()) + QLatin1Char('=') + QXCloudCodec::queryEscaped(it.value());
        const QByteArray separator = !url.query().isEmpty() ? "&" : url.hasQuery() ? "" : "?";
        // Built from the encoded bytes, so parts that were already escaped stay as they are; the
        // fragment removed above is not restored.
        url = QUrl::fromEncoded(encoded + separator + pairs.join(QLatin1Char('&')).toLatin1(), QUrl::TolerantMode);
    }
    // A POST goes with the scene's own body only: its values ride in the URL.

    auto transfer = std::make_shared<Transfer>(url);
    transfer->method = method;
    // A scene time-out of zero or less leaves the request without a timer.
    transfer->timeoutSeconds = scene->timeOutInterval();
    const QXStringMap header = scene->requestHeader();
    // Headers are set raw as UTF-8 and may replace any header set earlier under the same name.
    for (auto it = header.cbegin(); it != header.cend(); ++it)
        transfer->request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    transfer->body = scene->requestBody();

    send(transfer, [scene, callback](const Outcome &outcome) {
        const QXNetResult result = outcome.failure
                                       ? QXNetResult::failure(*outcome.failure)
                                       : QXReplyReader::readSceneReply(QXReplyFields::of(*scene), outcome.status,
                                                                       outcome.contentType, outcome.body);
        call(callback, result);
    });
}

// ---- Screenshot OCR ----

void QXHttpRequestManager::doubleMonkeyOcrWithBase64ImageData(const QByteArray &imageData, QXNetCallback callback)
{
    onMain([this, imageData, callback = std::move(callback)] {
        // When no screenshot language is configured, "ZH_CN" is sent.
        QString language = QXLanguageManager::sharedInstance().readToScreenshotsTranslateFromLanguageCode();
        if (language.isEmpty())
            language = QStringLiteral("ZH_CN");

        // Owned here until start makes the reply its parent.
        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(formField(QStringLiteral("language"), language.toUtf8()));
        QHttpPart file;
        file.setHeader(
            QNetworkRequest::ContentDispositionHeader,
            QStringLiteral("form-data; name=\"file\"; filename=\"%1.png\"").arg(QXCloudCodec::timeStampText()));
        file.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image"));
        file.setBody(imageData);
        form->append(file);

        auto transfer = std::make_shared<Transfer>(QUrl(QXCloudURLs::ocrURL()));
        transfer->form = form;
        sendForJson(transfer, QXReplyReader::oneOffContentTypes(),
                    [callback](const QXNetResult &parsed, const QJsonValue &json) {
                        call(callback, parsed.ok ? QXReplyReader::readOcrReply(json) : parsed);
                    });
    });
}

// ---- Document OCR ----

void QXHttpRequestManager::ocrWithBase64ImageData(const QByteArray &imageData, QXNetCallback callback)
{
    onMain([this, imageData, callback = std::move(callback)] {
        QXUserInfoData &settings = QXUserInfoData::sharedInstance();
        // One time stamp feeds both X-CurTime and the checksum, so the two always agree.
        const QString time = QXCloudCodec::timeStampText();
        const QByteArray engine = QByteArrayLiteral("recognize_document");
        // X-Param is the compact JSON object with engine_type, encoded as base64 text.
        const QString param =
            QString::fromLatin1(QJsonDocument(QJsonObject{{QStringLiteral("engine_type"), QString::fromLatin1(engine)}})
                                    .toJson(QJsonDocument::Compact)
                                    .toBase64());

        auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        form->append(formField(QStringLiteral("engine_type"), engine));
        // The image field is the base64 text of the given bytes.
        form->append(formField(QStringLiteral("image"), imageData.toBase64()));

        auto transfer = std::make_shared<Transfer>(QUrl(QXCloudURLs::webOcrURL()));
        transfer->form = form;
        transfer->request.setRawHeader("X-Appid", settings.xunFeiAppId().toUtf8());
        transfer->request.setRawHeader("X-CurTime", time.toUtf8());
        transfer->request.setRawHeader("X-Param", param.toUtf8());
        // The checksum is the MD5 hex of the app key, the time stamp and X-Param, joined in that
        // order.
        transfer->request.setRawHeader("X-CheckSum",
                                       QXCloudCodec::md5Hex(settings.xunFeiAppKey() + time + param).toUtf8());
        sendForJson(transfer, QXReplyReader::oneOffContentTypes(),
                    [callback](const QXNetResult &parsed, const QJsonValue &json) {
                        call(callback, parsed.ok ? QXReplyReader::readDocumentOcrReply(json) : parsed);
                    });
    });
}

// ---- Speech-chip token ----

void QXHttpRequestManager::getIFlytekTokenWithCallback(QXNetCallback callback)
{
    onMain([this, callback = std::move(callback)] {
        QXUserInfoData &settings = QXUserInfoData::sharedInstance();
        const QString deviceId = settings.IFlytekChip_DeviceID();
        const QString checksum = settings.IFlytekChip_AuthDataStr();
        // A null device id or checksum is swapped for empty text; the time goes in as a 64-bit
        // number.
        const QJsonObject request{
            {QStringLiteral("productId"), chipProductId()},
            {QStringLiteral("deviceId"), deviceId.isNull() ? QStringLiteral("") : deviceId},
            {QStringLiteral("curtime"), qint64(settings.IFlytekChip_time())},
            {QStringLiteral("checksum"), checksum.isNull() ? QStringLiteral("") : checksum},
        };
        auto transfer = std::make_shared<Transfer>(QUrl(QXCloudURLs::chipTokenURL()));
        transfer->request.setRawHeader("Content-Type", "application/json");
        transfer->body = QJsonDocument(request).toJson(QJsonDocument::Compact);
        sendForJson(transfer, QXReplyReader::oneOffContentTypes(),
                    [callback](const QXNetResult &parsed, const QJsonValue &json) {
                        const QXNetResult result = parsed.ok ? QXReplyReader::readChipTokenReply(json) : parsed;
                        if (!result.ok) {
                            call(callback, result);
                            return;
                        }
                        // On success the token and expireAt from the reader's map are stored
                        // before the callback, which receives only the token.
                        const QVariantMap values = result.result.toMap();
                        const QString token = values.value(QStringLiteral("token")).toString();
                        QXUserInfoData &store = QXUserInfoData::sharedInstance();
                        store.setIFlytekChip_token(token);
                        store.setIFlytekChip_tokenExpireAt(values.value(QStringLiteral("expireAt")).toString());
                        call(callback, QXNetResult::success(token));
                    });
    });
}

// ---- AI chat ----

QByteArray QXHttpRequestManager::chatMessagesJson(const QList<QXAIContentModelPtr> &turns)
{
    QJsonArray messages;
    // Example: with 7 turns, i runs from 2 to 6; with 3 turns, from 0. Null turns are skipped but
    // still use up a place in the five.
    for (qsizetype i = qMax<qsizetype>(0, turns.size() - 5); i < turns.size(); ++i) {
        const QXAIContentModelPtr &turn = turns.at(i);
        if (!turn)
            continue;
        messages.append(QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                    {QStringLiteral("content"), turn->question()}});
        // An unfinished turn, such as the one being asked now, adds only its question as a user
        // message.
        if (turn->isFinished())
            messages.append(QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                        {QStringLiteral("content"), turn->lastAnswer()}});
    }
    return QJsonDocument(messages).toJson(QJsonDocument::Compact);
}

QByteArray QXHttpRequestManager::chatRequestBody(const QList<QXAIContentModelPtr> &turns)
{
    const QByteArray sealed = QXCloudCodec::aes128EcbBase64(chatMessagesJson(turns), chatBodyKey());
    // A null result from enciphering becomes empty but non-null bytes.
    return sealed.isNull() ? QByteArray("") : sealed;
}

void QXHttpRequestManager::chatGPT(const QList<QXAIContentModelPtr> &turns, QXAIContentModelPtr current,
                                   QXNetCallback callback)
{
    onMain([this, turns, current = std::move(current), callback = std::move(callback)] {
        auto transfer = std::make_shared<Transfer>(QUrl(QXCloudURLs::chatURL()));
        // The whole event-stream body is read at once after the reply finishes and is then split
        // into answers.
        transfer->request.setRawHeader("Accept", "text/event-stream");
        transfer->request.setRawHeader("Content-Type", "application/json");
        transfer->body = chatRequestBody(turns);
        send(transfer, [this, current, callback](const Outcome &outcome) {
            // A failure, a status outside 2xx, or a missing current turn all fail; BadStatus is
            // used when there was no lower-level failure.
            if (outcome.failure || outcome.status < 200 || outcome.status > 299 || !current) {
                call(callback,
                     QXNetResult::failure(outcome.failure.value_or(QXNetError::system(QXNetError::BadStatus))));
                return;
            }
            deliverChatParts(QXReplyReader::chatAnswers(QString::fromUtf8(outcome.body)), 0, current, callback);
        });
    });
}

void QXHttpRequestManager::deliverChatParts(const QStringList &answers, qsizetype index,
                                            const QXAIContentModelPtr &current, const QXNetCallback &callback)
{
    // Example: with 3 parts, the callbacks for indexes 0, 1 and 2 each set the answer, then index
    // 3 marks the turn finished and calls back once more. With no parts at all, only that last
    // step runs.
    if (index < answers.size()) {
        current->setAnswer(answers.at(index));
        call(callback, QXNetResult::success(turnVariant(current)));
        // A short pause between parts lets the window show each one.
        scheduler().after(
            5, [this, answers, index, current, callback] { deliverChatParts(answers, index + 1, current, callback); });
        return;
    }
    // A turn that was already finished gets no closing callback.
    if (!current->isFinished()) {
        current->setIsFinished(true);
        call(callback, QXNetResult::success(turnVariant(current)));
    }
}

void QXHttpRequestManager::resumeDataTaskWithRequest(const QNetworkRequest &request, const QByteArray &method,
                                                     const QByteArray &body, QXAIContentModelPtr current,
                                                     QXNetCallback callback)
{
    onMain([this, request, method, body, current = std::move(current), callback = std::move(callback)] {
        auto transfer = std::make_shared<Transfer>(request.url());
        // The whole given request replaces the one built from its URL, keeping the caller's
        // headers and attributes.
        transfer->request = request;
        transfer->method = method.toUpper();
        transfer->body = body;
        send(transfer, [this, current, callback](const Outcome &outcome) {
            if (outcome.failure || outcome.status < 200 || outcome.status > 299 || !current) {
                call(callback,
                     QXNetResult::failure(outcome.failure.value_or(QXNetError::system(QXNetError::BadStatus))));
                return;
            }
            deliverReaderChunks(outcome.body, 0, current, callback);
        });
    });
}

void QXHttpRequestManager::deliverReaderChunks(const QByteArray &body, qsizetype offset,
                                               const QXAIContentModelPtr &current, const QXNetCallback &callback)
{
    // Example: 2500 bytes are read as chunks at offsets 0, 1024 and 2048 (the last one 452 bytes),
    // giving three callbacks and then the final one; an empty body goes straight to the final
    // callback.
    constexpr qsizetype kChunk = 1024;
    if (offset < body.size()) {
        const QString last = QXReplyReader::lastChatAnswer(QString::fromUtf8(body.mid(offset, kChunk)));
        // A chunk that has no answer leaves the previous answer in place, but the callback still
        // runs.
        if (!last.isNull())
            current->setAnswer(last);
        call(callback, QXNetResult::success(turnVariant(current)));
        scheduler().after(50, [this, body, offset, current, callback] {
            deliverReaderChunks(body, offset + kChunk, current, callback);
        });
        return;
    }
    // The reply is read to its end: the turn is complete, and the request is
    // not sent again.
    current->setIsFinished(true);
    call(callback, QXNetResult::success(turnVariant(current)));
}
