/*
 * Resolves a recognised phrase to an action. The custom command list is searched before the common
 * one, and a hit opens its target through the command service. When nothing matches, or the item's
 * targets cannot be opened, the phrase becomes a web search. Search addresses come from a fixed
 * table of engine prefixes, chosen by the language manager's engine tag.
 */
#include "voice/QXVoiceCommandMatcher.h"

#include "foundation/MMString.h"
#include "foundation/QXLanguageManager.h"
#include "voice/QXCmdService.h"
#include "voice/QXCommandViewModel.h"

#include <QUrl>

#include <algorithm>
#include <array>

QXVoiceCommandMatcher::QXVoiceCommandMatcher(Collaborators c) : m_c(std::move(c)) {}

void QXVoiceCommandMatcher::requestMatchingCmd(const QString &text)
{
    // Custom commands win: a phrase present in both lists runs the custom command.
    QXVoiceCommandItemPtr hit = searchCmdFromCommandArr(m_c.commands->customizeCmdListArray(), text);
    if (!hit)
        hit = searchCmdFromCommandArr(m_c.commands->commonCmdListArray(), text);
    if (hit)
        openFilePathCmd(*hit);
    else
        openBrowserWithCmdString(text);
}

QXVoiceCommandItemPtr QXVoiceCommandMatcher::searchCmdFromCommandArr(const QXVoiceCommandList &commands,
                                                                     const QString &text)
{
    const QString cleaned = MMString::deleteCharacters(text);
    // Text with nothing left after deleteCharacters matches no command.
    if (cleaned.isEmpty())
        return nullptr;
    for (const QXVoiceCommandItemPtr &item : commands) {
        const QString key = item->commandKey();
        // An item with neither phrase is skipped, because QString::contains with an empty key is
        // true for any text.
        if (key.isEmpty())
            continue;
        // Example: key "mail" matches "open mail now" by containment. Key "Mail" does not match
        // "open mail now", since containment is case-sensitive, but it does match the text "mail"
        // by the case-insensitive equality.
        if (key.compare(cleaned, Qt::CaseInsensitive) == 0 || cleaned.contains(key, Qt::CaseSensitive))
            return item;
    }
    return nullptr;
}

void QXVoiceCommandMatcher::openFilePathCmd(const QXVoiceCommandItem &item)
{
    // Only a custom target that opens dismisses the popup. A common target that opens returns
    // without dismissing it.
    if (m_c.service->openFileWithCmdPath(item.customName(), item.cmdType())) {
        if (m_c.dismissPopup)
            m_c.dismissPopup();
        return;
    }
    if (m_c.service->openFileWithCmdPath(item.cmdExecute(), item.cmdType()))
        return;
    // Both targets failed, so the command's own phrase is searched, not the spoken text.
    openBrowserWithCmdString(item.commandKey());
}

qsizetype QXVoiceCommandMatcher::searchSameLengthFromStr(const QString &a, const QString &b)
{
    // Example: a "aab" and b "ab" give 3, because each repeated character is counted again.
    return std::count_if(a.cbegin(), a.cend(), [&](QChar c) { return b.contains(c); });
}

QString QXVoiceCommandMatcher::searchAddress(quint64 searchEngineTag, const QString &text)
{
    static const std::array<QLatin1String, 3> prefixes = {
        QLatin1String("https://www.baidu.com/s?ie=utf-8&wd="),
        QLatin1String("https://www.google.com/search?ei=x8XwWroFwtLzBbuOlbgH&q="),
        QLatin1String("https://search.yahoo.co.jp/search;_ylt=A7dPSJLuXPVazicAct6JBtF7?ei=UTF-8&p="),
    };
    // A tag past the end of the table falls back to the first prefix.
    const QLatin1String prefix = prefixes[searchEngineTag < prefixes.size() ? searchEngineTag : 0];
    // The whole text is one query value: "&", "=", "#", "+" and "%" are
    // escaped too, so nothing spoken adds a parameter or a fragment.
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void QXVoiceCommandMatcher::openBrowserWithCmdString(const QString &text)
{
    // The return value is ignored: a search address that fails to open has no further fallback.
    m_c.service->openFileWithCmdPath(searchAddress(m_c.languages->searchEngineTag(), text), QStringLiteral(""));
}
