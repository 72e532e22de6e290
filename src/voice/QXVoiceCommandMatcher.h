#pragma once

#include "voice/QXVoiceCommandItem.h"

#include <functional>

class QXCmdService;
class QXCommandViewModel;
class QXLanguageManager;

// What a voice search does with its final text: run the first matching
// custom command, else the first matching common command, else search the
// web with the text in the chosen search engine. Main thread.
class QXVoiceCommandMatcher {
  public:
    struct Collaborators {
        QXCommandViewModel *commands = nullptr;
        QXCmdService *service = nullptr;
        QXLanguageManager *languages = nullptr;
        std::function<void()> dismissPopup; // after a custom target ran
    };

    explicit QXVoiceCommandMatcher(Collaborators c);

    void requestMatchingCmd(const QString &text);
    // The first item whose phrase (customCmd, else cmdWord) equals the text
    // trimmed of punctuation ignoring case, or is contained in it
    // (case-sensitive); null when none does.
    static QXVoiceCommandItemPtr searchCmdFromCommandArr(const QXVoiceCommandList &commands, const QString &text);
    // The custom target, else the common one, else a web search of the
    // command's phrase.
    void openFilePathCmd(const QXVoiceCommandItem &item);
    // A web search: the engine's prefix and the text as one query value.
    void openBrowserWithCmdString(const QString &text);
    // How many characters of a (each counted, repeats too) occur in b.
    // Nothing in the matching uses it.
    static qsizetype searchSameLengthFromStr(const QString &a, const QString &b);
    // The search address of the text (engine tags of 3 or more use the first).
    static QString searchAddress(quint64 searchEngineTag, const QString &text);

  private:
    Collaborators m_c;
};
