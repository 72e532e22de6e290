/*
 * Keeps a session's finished sentences and turns each service reply into an Update. MID shows the
 * sentence in progress after them, FIN and LAST append a sentence, LAST also empties the
 * transcript, and any other type reports the finished text again.
 */
#include "voice/QXAsrTranscript.h"

void QXAsrTranscript::appendSentence(const QString &text)
{
    if (text.isEmpty())
        return;
    // Empty sentences are skipped, so no blank lines appear; "a" then "b" gives "a\nb".
    m_resultText = m_resultText.isEmpty() ? text : m_resultText + QLatin1Char('\n') + text;
}

QXAsrTranscript::Update QXAsrTranscript::apply(const QString &type, const QString &text)
{
    Update u;
    if (type == QLatin1String("MID")) {
        QString shown;
        if (m_resultText.isEmpty())
            shown = text;
        else if (!text.isEmpty())
            shown = m_resultText + QLatin1Char('\n') + text;
        else
            shown = m_resultText;
        u.hasWholeText = true;
        u.allText = shown;
        u.newText = text;
        u.status = 0;
    } else if (type == QLatin1String("FIN")) {
        appendSentence(text);
        u.hasWholeText = true;
        u.allText = m_resultText;
        u.newText = text;
        u.status = 1;
    } else if (type == QLatin1String("LAST")) {
        appendSentence(text);
        u.allText = m_resultText;
        u.newText = text;
        u.status = 2;
        u.isLast = true;
        m_resultText.clear();
    } else {
        u.hasWholeText = true;
        u.allText = m_resultText;
        u.status = 0;
    }
    return u;
}
