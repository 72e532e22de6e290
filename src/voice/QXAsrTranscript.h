#pragma once

#include <QString>

// The text of one recognition session as the service's replies build it:
// finished sentences joined by line breaks, with the sentence in progress
// shown after them.
class QXAsrTranscript {
  public:
    // What one reply means for the listeners and the session's result block.
    struct Update {
        bool hasWholeText = false; // listeners get the whole text alone first
        QString allText;
        QString newText;
        qint64 status = 0; // 0 partial, 1 sentence final, 2 last
        bool isLast = false;
    };

    // Applies a reply of the given type ("MID", "FIN", "LAST", other) and
    // text. A "LAST" ends the session: the transcript is empty afterwards.
    Update apply(const QString &type, const QString &text);

    QString resultText() const { return m_resultText; }
    void clear() { m_resultText.clear(); }

  private:
    void appendSentence(const QString &text);

    QString m_resultText;
};
