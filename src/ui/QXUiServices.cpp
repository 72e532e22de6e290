/*
 * Holds the objects other folders register at start-up in function-local statics, and answers them
 * or a quiet fallback.
 */
#include "ui/QXUiServices.h"

#include "ui/QXQuietTranslateWindow.h"
#include "ui/QXQuietVoiceSession.h"

namespace {

// A function-local static exists on first use, whatever order static objects are built in.
QXUiServices::TranslateWindowFactory &translateFactory()
{
    static QXUiServices::TranslateWindowFactory factory;
    return factory;
}

QXVoiceSessionLink *&registeredSession()
{
    static QXVoiceSessionLink *session = nullptr;
    return session;
}

std::function<QWidget *()> &mainWindowProvider()
{
    static std::function<QWidget *()> provider;
    return provider;
}

} // namespace

void QXUiServices::setTranslateWindowFactory(TranslateWindowFactory factory)
{
    translateFactory() = std::move(factory);
}

std::unique_ptr<QXTranslateWindowing> QXUiServices::makeTranslateWindow()
{
    if (translateFactory()) {
        // An empty maker and a maker that returns nullptr both fall back to a quiet window.
        if (auto window = translateFactory()())
            return window;
    }
    return std::make_unique<QXQuietTranslateWindow>();
}

void QXUiServices::setVoiceSession(QXVoiceSessionLink *session)
{
    registeredSession() = session;
}

QXVoiceSessionLink &QXUiServices::voiceSession()
{
    // A static, so the returned reference stays valid after the call.
    static QXQuietVoiceSession quiet;
    QXVoiceSessionLink *session = registeredSession();
    return session ? *session : quiet;
}

void QXUiServices::setMainWindowProvider(std::function<QWidget *()> provider)
{
    mainWindowProvider() = std::move(provider);
}

QWidget *QXUiServices::mainWindow()
{
    // nullptr until a provider is registered.
    return mainWindowProvider() ? mainWindowProvider()() : nullptr;
}
