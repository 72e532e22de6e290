#pragma once

#include <functional>
#include <memory>

class QWidget;
class QXTranslateWindowing;
class QXVoiceSessionLink;

// Where later folders plug into the UI kit at start-up: the voice folder's
// session state and translation window, the application's main window. Until
// something is registered the kit uses quiet stand-ins that show nothing.
class QXUiServices {
  public:
    using TranslateWindowFactory = std::function<std::unique_ptr<QXTranslateWindowing>()>;

    static void setTranslateWindowFactory(TranslateWindowFactory factory);
    // A new translation window from the registered maker, or a quiet one.
    static std::unique_ptr<QXTranslateWindowing> makeTranslateWindow();

    // nullptr goes back to the quiet session. The link must outlive its use.
    static void setVoiceSession(QXVoiceSessionLink *session);
    static QXVoiceSessionLink &voiceSession();

    // The application's main window (the parent of sheets and alerts).
    static void setMainWindowProvider(std::function<QWidget *()> provider);
    static QWidget *mainWindow();
};
