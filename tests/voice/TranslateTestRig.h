#pragma once

#include "VoiceTestRig.h"
#include "peers/HttpPeer.h"

#include "cloud/QXCloudURLs.h"
#include "cloud/QXHttpRequestManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/NotificationCenter.h"
#include "mmkit/Scheduler.h"
#include "mmkit/UserDefaults.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXUiServices.h"
#include "voice/QXAudioMonitorService.h"
#include "voice/QXTranslateManager.h"
#include "voice/QXTranslateView.h"
#include "voice/QXTranslateWindow.h"

#include <QCoreApplication>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

// The translation flows over their real neighbours: the cloud API and OCR
// service on a loopback peer, the voice controller's translation request,
// the popup facade and the real translation window (made on first use, as
// the facade makes it in the application). Languages: the target rows
// 中文 ZH_CN, 英语 EN_US, 繁體中文 ZH_TW, 日语 JA_JP, and the screenshot
// source rows 日语 JA_JP, 英语 EN_US.
struct TranslateRig {
    TestFolders folders;
    HttpPeer peer;
    VirtualScheduler scheduler;
    NotificationCenter notifications;
    RecordingPopup voicePopup;
    FakeRecognizer recognizer;
    RecordingDelivery delivery;
    std::unique_ptr<QXAudioMonitorService> controller;
    QXPopupWindowTool tool{&scheduler};
    std::unique_ptr<QXTranslateManager> manager;
    // Made by the facade on first use; null until then.
    QXTranslateWindow *window = nullptr;

    // What reached the manager's collaborators.
    struct TranslateCall {
        QString text, from, to;
    };
    QList<TranslateCall> translateCalls;
    int translateReplies = 0;
    int recognizeCalls = 0;
    int recognizeReplies = 0;

    TranslateRig()
    {
        QXUserInfoData::resetSharedInstanceForTesting();
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setValue(QLatin1String(QXCloudURLs::kApiBaseURLKey), peer.baseUrl() + QStringLiteral("/api"));
        defaults.setValue(QLatin1String(QXCloudURLs::kOcrURLKey), peer.baseUrl() + QStringLiteral("/api/ocr"));

        QXLanguageManager &languages = QXLanguageManager::sharedInstance();
        languages.setUiLanguageIndex(0);
        languages.setToLanguageArr(
            {row("ZH_CN", "中文"), row("EN_US", "英语"), row("ZH_TW", "繁體中文"), row("JA_JP", "日语")});
        languages.setScreenshotsTranslateFromLanguageArray({row("JA_JP", "日语"), row("EN_US", "英语")});
        languages.setFromWordInputTag(0);
        languages.setWordInputTag(1);
        languages.setScreenshotsFromTag(0);
        languages.setScreenshotsTag(1);

        QXAudioMonitorService::Collaborators c;
        c.info = &info();
        c.languages = &languages;
        c.scheduler = &scheduler;
        c.notifications = &notifications;
        c.popup = &voicePopup;
        c.recognizer = &recognizer;
        c.delivery = &delivery;
        controller = std::make_unique<QXAudioMonitorService>(c);

        QXTranslateManager::Collaborators m;
        m.info = &info();
        m.languages = &languages;
        m.popup = &tool;
        m.translate = [this](const QString &text, const QString &from, const QString &to,
                             QXTranslateManager::TranslateCallback callback) {
            translateCalls << TranslateCall{text, from, to};
            controller->requestTranslateText(text, from, to, [this, callback](bool ok, const QString &translation) {
                ++translateReplies;
                callback(ok, translation);
            });
        };
        m.recognize = [this](const QByteArray &png, std::function<void(bool, const QVariant &)> callback) {
            ++recognizeCalls;
            QXHttpRequestManager::sharedInstance().doubleMonkeyOcrWithBase64ImageData(
                png, [this, callback](bool ok, const QVariant &result) {
                    ++recognizeReplies;
                    callback(ok, result);
                });
        };
        manager = std::make_unique<QXTranslateManager>(m);

        installWindowFactory([this](const QString &text) { manager->translateText(text); });
    }

    // The facade makes real windows whose language choice retranslates
    // through retranslate.
    void installWindowFactory(std::function<void(const QString &)> retranslate)
    {
        QXUiServices::setTranslateWindowFactory([this, retranslate] {
            QXTranslateContentView::Collaborators w;
            w.info = &info();
            w.languages = &QXLanguageManager::sharedInstance();
            w.popup = &tool;
            w.notifications = &notifications;
            w.retranslate = retranslate;
            auto made = std::make_unique<QXTranslateWindow>(w);
            window = made.get();
            return made;
        });
    }

    ~TranslateRig() { QXUiServices::setTranslateWindowFactory({}); }

    static QVariantMap row(const char *code, const char *name)
    {
        return {{QStringLiteral("code"), QString::fromUtf8(code)}, {QStringLiteral("name"), QString::fromUtf8(name)}};
    }

    static QXUserInfoData &info() { return QXUserInfoData::sharedInstance(); }

    // A cloud reply carrying a translation.
    static HttpPeerAnswer translation(const QByteArray &text, qint64 delayMs = 0)
    {
        HttpPeerAnswer answer = HttpPeerAnswer::json(R"({"rc":0,"msg":"ok","data":{"transText":")" + text + R"("}})");
        answer.delayMs = delayMs;
        return answer;
    }

    // The query of a translate request as the peer got it, decoded.
    static QUrlQuery query(const HttpPeerRequest &request)
    {
        return QUrlQuery(QUrl(QString::fromUtf8(request.target)).query(QUrl::FullyEncoded));
    }
    static QString item(const QUrlQuery &q, const char *key)
    {
        return q.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }

    // Selects text "elsewhere" and asks for its translation.
    void translateSelection(const QString &text)
    {
        info().setPasteboardContent(text);
        manager->hyperTranslate();
    }

    QString shownFan() const { return window ? window->popContentView()->fanWordView()->stringValue() : QString(); }
    QString shownYi() const { return window ? window->popContentView()->yiWordView()->stringValue() : QString(); }

    bool waitForTranslateReplies(int n)
    {
        return QTest::qWaitFor([&] { return translateReplies >= n; }, 5000);
    }
    bool waitForRecognizeReplies(int n)
    {
        return QTest::qWaitFor([&] { return recognizeReplies >= n; }, 5000);
    }
};
