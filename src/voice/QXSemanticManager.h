#pragma once

#include <QJsonValue>
#include <QString>

class AppAudioTool;
class TKTTSManager;

// Turns the dialogue answer ("dm") of a final recognition result into
// speech: speaks its text and, when it carries a media link, plays the link
// once the speech has ended.
class QXSemanticManager {
  public:
    // The answer as read: text fields that are missing or not text read as
    // empty (a number as its decimal text).
    struct Answer {
        QString nlg;
        QString task;
        bool hasContent = false; // "widget"."content" has a first entry
        QString linkUrl;         // that entry's "linkUrl"
    };
    static Answer readAnswer(const QJsonValue &dm);
    static bool isMediaSkill(const QString &task);
    static inline const QString kNotUnderstood = QStringLiteral("我听不懂你说什么，可以换个说法吗？");

    QXSemanticManager(TKTTSManager &speech, AppAudioTool &audio);
    static QXSemanticManager &sharedInstance();

    // Speaks the answer. An answer that arrives while an earlier one is
    // spoken stops that speech, drops its pending link and is spoken itself
    // once the stop has come through. Only http and https links are played.
    void analysisData(const QJsonValue &dm);

  private:
    void speak(const QString &text, bool playLink, const QString &link);

    TKTTSManager &m_speech;
    AppAudioTool &m_audio;
};
