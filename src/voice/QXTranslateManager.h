#pragma once

#include "device/QXKeyPressNeighbours.h"
#include "device/QXTranslateService.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QXLanguageManager;
class QXPopupWindowTool;
class QXUserInfoData;

// The two translation flows that do not start from the voice key: text the
// user selected elsewhere (captured into the settings store's
// pasteboardContent) and text recognised in a screen snip. It picks each
// flow's language codes, asks the cloud and hands source and translation to
// the translation window through the popup facade.
//
// Only the newest flow's replies are shown: starting a flow (a selection, a
// retranslation, a snip image) makes the replies of every earlier request
// stale, and a stale reply is dropped, so a slow old reply never overwrites
// a newer text. Main thread only; replies that arrive elsewhere hop there.
class QXTranslateManager final : public QXKeyPressTranslator, public QXTranslateService {
  public:
    using TranslateCallback = std::function<void(bool ok, const QString &translation)>;
    // (text, from code, to code, callback): the voice controller's one-shot
    // translation (line breaks removed, "ZH..." sources sent as "ZH_CN",
    // an empty text answered at once with an empty translation).
    using TextTranslator =
        std::function<void(const QString &text, const QString &from, const QString &to, TranslateCallback callback)>;
    // (PNG bytes, callback (ok, recognised lines joined by "\n")).
    using ImageRecognizer = std::function<void(const QByteArray &png, std::function<void(bool, const QVariant &)>)>;

    struct Collaborators {
        QXUserInfoData *info = nullptr;
        QXLanguageManager *languages = nullptr;
        QXPopupWindowTool *popup = nullptr;
        TextTranslator translate;
        ImageRecognizer recognize;
    };

    explicit QXTranslateManager(const Collaborators &collaborators);

    // Wired to the process's settings, languages, popup facade, voice
    // controller and request manager on first use.
    static QXTranslateManager &sharedInstance();

    // Selected-text translation of the settings store's pasteboardContent;
    // a blank selection shows nothing and sends nothing.
    void hyperTranslate() override;
    // Starts the screen snip, when one is registered.
    void snipTranslate() override;
    // Translates text with the codes of the current mode and shows it.
    void translateText(const QString &text);
    // Recognises the text of a snipped image, shows it and, unless the snip
    // asked for recognition only, translates it. A null image does nothing.
    void translateImage(const QImage &image);

    // What snipTranslate runs; empty until the screen snip registers.
    void setSnipStarter(std::function<void()> starter) { m_snipStarter = std::move(starter); }

    QString fanText() const { return m_fanText; }
    QString yiText() const { return m_yiText; }

  private:
    void show(const QString &fan, const QString &yi);
    void requestTranslation(quint64 flow, const QString &text, const QString &from, const QString &to);
    bool isCurrent(quint64 flow) const { return flow == m_flow; }

    Collaborators m_c;
    std::function<void()> m_snipStarter;
    QString m_fanText;
    QString m_yiText;
    // The newest flow; replies carry the number of the flow that asked.
    quint64 m_flow = 0;
    // Replies check it, so that replies outliving the manager do nothing.
    std::shared_ptr<QXTranslateManager *> m_self;
};
