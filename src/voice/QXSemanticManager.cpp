/*
 * Turns a dialogue answer object into speech and, when wanted, a stream to play afterwards.
 * readAnswer pulls out the text fields, and analysisData chooses the text and the link. The speech
 * engine's single completion block then orders the steps: stop the earlier speech, speak, then
 * play. Each step clears the block before setting its own, so a completion meant for an earlier
 * answer cannot start this one's link.
 */
#include "voice/QXSemanticManager.h"

#include "voice/AppAudioTool.h"
#include "voice/TKTTSManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

namespace {

QString textOf(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    return {};
}

bool isWebLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme test ignores case. A link with no host is rejected, and so is any scheme other
    // than http or https.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

QXSemanticManager::Answer QXSemanticManager::readAnswer(const QJsonValue &dm)
{
    Answer a;
    const QJsonObject o = dm.toObject();
    a.nlg = textOf(o.value(QStringLiteral("nlg")));
    a.task = textOf(o.value(QStringLiteral("task")));
    // A missing key anywhere along the chain yields an empty object or array, so content is just
    // empty.
    const QJsonArray content = o.value(QStringLiteral("widget")).toObject().value(QStringLiteral("content")).toArray();
    if (!content.isEmpty()) {
        a.hasContent = true;
        a.linkUrl = textOf(content.first().toObject().value(QStringLiteral("linkUrl")));
    }
    return a;
}

bool QXSemanticManager::isMediaSkill(const QString &task)
{
    static const QStringList skills = {QStringLiteral("笑话"),     QStringLiteral("故事"), QStringLiteral("有声书"),
                                       QStringLiteral("广播电台"), QStringLiteral("网络电台"), QStringLiteral("儿歌"),
                                       QStringLiteral("诗词"),     QStringLiteral("曲艺"), QStringLiteral("戏曲")};
    // Matches the exact task string, with case kept.
    return skills.contains(task);
}

QXSemanticManager::QXSemanticManager(TKTTSManager &speech, AppAudioTool &audio) : m_speech(speech), m_audio(audio) {}

QXSemanticManager &QXSemanticManager::sharedInstance()
{
    static QXSemanticManager manager(TKTTSManager::sharedInstance(), AppAudioTool::sharedManager());
    return manager;
}

void QXSemanticManager::analysisData(const QJsonValue &dm)
{
    const Answer a = readAnswer(dm);
    QString text = a.nlg;
    // The fallback is used only when both fields are empty; an answer with a task but no text
    // speaks an empty string.
    if (text.isEmpty() && a.task.isEmpty())
        text = kNotUnderstood;
    // A link worth playing: a web link, or for media skills any first entry
    // (an empty link then only pauses the stream player).
    const bool webLink = !a.linkUrl.isEmpty() && isWebLink(a.linkUrl);
    // In this case playLink is true with an empty link, so playAudioWithURL is called with an
    // empty string.
    const bool mediaPause = isMediaSkill(a.task) && a.hasContent && a.linkUrl.isEmpty();
    const bool playLink = webLink || mediaPause;
    const QString link = webLink ? a.linkUrl : QString();

    // The earlier answer's pending link goes with it.
    m_speech.setCompleteBlock(nullptr);
    if (m_speech.stopSpeak(0)) {
        // Speak once the engine reports the stop.
        m_speech.setCompleteBlock([this, text, playLink, link](qint64 status) {
            // Only status 4 goes on to speak; any other status drops this answer.
            if (status == 4)
                speak(text, playLink, link);
        });
        return;
    }
    speak(text, playLink, link);
}

void QXSemanticManager::speak(const QString &text, bool playLink, const QString &link)
{
    // In the deferred case this clears the block that is running right now.
    m_speech.setCompleteBlock(nullptr);
    if (playLink) {
        m_speech.setCompleteBlock([this, link](qint64 status) {
            if (status != 4)
                return;
            // Cleared before playing, so a later completion cannot play the link again.
            m_speech.setCompleteBlock(nullptr);
            m_audio.playAudioWithURL(link);
        });
    }
    m_speech.setSpeakString(text);
    m_speech.startSpeak();
}
