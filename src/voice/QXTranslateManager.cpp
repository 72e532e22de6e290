/*
 * Runs the selected-text and snip flows. Each start bumps m_flow, and every cloud callback
 * captures that number and a weak reference to m_self, then hops to the main thread through
 * onMain. A callback is dropped when the manager is gone or a newer flow has begun. Accepted
 * replies update m_fanText or m_yiText and hand both texts to the popup facade.
 */
#include "voice/QXTranslateManager.h"

#include "cloud/QXHttpRequestManager.h"
#include "foundation/QXLanguageManager.h"
#include "foundation/QXToolManager.h"
#include "foundation/QXUserInfoData.h"
#include "mmkit/MainThread.h"
#include "ui/ImageMM.h"
#include "ui/QXPopupWindowTool.h"
#include "voice/QXAudioMonitorService.h"

namespace {

// Runs fn on the main thread: at once when already there, else queued.
void onMain(std::function<void()> fn)
{
    // Already on the main thread, the callback runs at once, inside the request that delivered it.
    if (MainThread::isCurrent())
        fn();
    else
        MainThread::post(std::move(fn));
}

} // namespace

// Callbacks hold weak copies of this pointer, and those copies expire when the manager, and with
// it m_self, is destroyed.
QXTranslateManager::QXTranslateManager(const Collaborators &c)
    : m_c(c), m_self(std::make_shared<QXTranslateManager *>(this))
{
}

QXTranslateManager &QXTranslateManager::sharedInstance()
{
    // A function-local static, so the shared manager is built once, on first call, over the
    // process-wide services.
    static QXTranslateManager *manager = [] {
        Collaborators c;
        c.info = &QXUserInfoData::sharedInstance();
        c.languages = &QXLanguageManager::sharedInstance();
        c.popup = &QXPopupWindowTool::sharedInstance();
        c.translate = [](const QString &text, const QString &from, const QString &to, TranslateCallback callback) {
            QXAudioMonitorService::sharedInstance().requestTranslateText(text, from, to, std::move(callback));
        };
        c.recognize = [](const QByteArray &png, std::function<void(bool, const QVariant &)> callback) {
            QXHttpRequestManager::sharedInstance().doubleMonkeyOcrWithBase64ImageData(png, std::move(callback));
        };
        return new QXTranslateManager(c);
    }();
    return *manager;
}

void QXTranslateManager::hyperTranslate()
{
    // The mode switches to selected text even when the selection turns out blank.
    m_c.info->setIsScreenshotsTranslate(false);
    const QString text = m_c.info->pasteboardContent();
    if (!QXToolManager::isHaveText(text))
        return;
    m_fanText = text;
    // The source shows at once with an empty result; the translation fills it in when its reply
    // arrives.
    show(text, QString(""));
    translateText(text);
}

void QXTranslateManager::snipTranslate()
{
    if (m_snipStarter)
        m_snipStarter();
}

void QXTranslateManager::translateText(const QString &text)
{
    // Example: flows 1 and 2 start in turn; a late reply tagged 1 then fails isCurrent and is
    // dropped.
    const quint64 flow = ++m_flow;
    QString from = m_c.languages->readFromHyperTranslateLanguageCode();
    QString to = m_c.languages->readToHyperTranslateLanguageCode();
    if (m_c.info->isScreenshotsTranslate()) {
        // A screenshot text retranslated from the window: the source
        // language is detected by the service.
        from = QString("");
        to = m_c.languages->readToScreenshotsTranslateLanguageCode();
    }
    requestTranslation(flow, text, from, to);
}

void QXTranslateManager::translateImage(const QImage &image)
{
    if (image.isNull())
        return;
    const quint64 flow = ++m_flow;
    std::weak_ptr<QXTranslateManager *> weak = m_self;
    m_c.recognize(ImageMM::mm_PNGData(image), [weak, flow](bool ok, const QVariant &result) {
        // A failed recognition shows nothing and sends nothing.
        if (!ok)
            return;
        const QString text = result.toString();
        onMain([weak, flow, text] {
            auto self = weak.lock();
            if (!self || !(*self)->isCurrent(flow))
                return;
            QXTranslateManager &manager = **self;
            manager.m_fanText = text;
            manager.show(text, QString(""));
            // Recognition-only snips stop after showing the text; otherwise the same flow number
            // carries on into translation.
            if (manager.m_c.popup->isScreenshotsOCR())
                return;
            manager.requestTranslation(flow, text, manager.m_c.languages->readToScreenshotsTranslateFromLanguageCode(),
                                       manager.m_c.languages->readToScreenshotsTranslateLanguageCode());
        });
    });
}

void QXTranslateManager::requestTranslation(quint64 flow, const QString &text, const QString &from, const QString &to)
{
    std::weak_ptr<QXTranslateManager *> weak = m_self;
    // The ok flag is not checked; whatever translation string arrives is shown.
    m_c.translate(text, from, to, [weak, flow, text](bool, const QString &translation) {
        onMain([weak, flow, text, translation] {
            auto self = weak.lock();
            if (!self || !(*self)->isCurrent(flow))
                return;
            (*self)->m_yiText = translation;
            (*self)->show(text, translation);
        });
    });
}

void QXTranslateManager::show(const QString &fan, const QString &yi)
{
    m_c.popup->showTranslateWindowFanText(fan, yi);
}
