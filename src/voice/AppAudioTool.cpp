/*
 * Plays three kinds of audio through platform players made on demand. Files and byte buffers use
 * one sound-file player, and online speech and links use one stream player. Event sounds are
 * cached SoundEffects keyed by id in m_sounds, with resource names mapped to ids in m_soundIDs.
 * File playback and event sounds share one end block, m_playEndBlock, read at the moment a sound
 * ends. An event sound reports its end only while its completion flag is set: playID sets it,
 * stopSound and soundFinished clear it, and dispose drops the effect.
 */
#include "voice/AppAudioTool.h"

#include "cloud/QXCloudURLs.h"
#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"
#include "platform/Service.h"
#include "voice/QXTextCuts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr qsizetype kChunkLimit = 101;

// Sound resources ship beside the application's other resources.
QString resourceFolder()
{
    return QStringLiteral(":/sounds");
}

// The system's event sounds by id, as the desktop's sound theme names those
// events. Ids left out (vibration, screen flash, the phone's own tones) have
// no counterpart here.
QString themeSoundName(AppAudioTool::SoundID id)
{
    switch (id) {
    case 1000: return QStringLiteral("message-new-email");
    case 1001: return QStringLiteral("message-sent-email");
    case 1002:
    case 1003:
    case 1007:
    case 1008:
    case 1009:
    case 1010:
    case 1011:
    case 1012:
    case 1013: return QStringLiteral("message-new-instant");
    case 1004: return QStringLiteral("message-sent-instant");
    case 1005: return QStringLiteral("alarm-clock-elapsed");
    case 1006: return QStringLiteral("dialog-warning");
    case 1108: return QStringLiteral("camera-shutter");
    case 4096: return QStringLiteral("bell"); // the user's alert sound
    default: return {};
    }
}

} // namespace

AppAudioTool::AppAudioTool(MediaSource media) : m_media(std::move(media)) {}

AppAudioTool::~AppAudioTool() = default;

AppAudioTool &AppAudioTool::sharedManager()
{
    // Kept for the whole process: its players must not be torn down after
    // the application object at exit.
    static AppAudioTool *tool = new AppAudioTool([]() -> AudioMedia * {
        // Asked on each use, so media installed after the first call is still found.
        return Service<AudioMedia>::isInstalled() ? &Service<AudioMedia>::get() : nullptr;
    });
    return *tool;
}

void AppAudioTool::stop()
{
    if (m_player)
        m_player->stop();
    if (m_avPlayer)
        m_avPlayer->pause();
}

void AppAudioTool::playAudioWithURL(const QString &url)
{
    // Paused before the empty check, so an empty link still silences the stream.
    if (m_avPlayer)
        m_avPlayer->pause();
    if (url.isEmpty())
        return;
    AudioMedia *media = m_media ? m_media() : nullptr;
    if (!media)
        return;
    if (!m_avPlayer)
        m_avPlayer = media->createStreamPlayer();
    if (!m_avPlayer)
        return;
    m_avPlayer->play({QUrl(url)});
}

QStringList AppAudioTool::onlineSpeechChunks(const QString &text)
{
    // A text of 100 characters or fewer is one chunk, unsplit.
    if (text.size() < kChunkLimit)
        return {text};
    // Parts end after each mark and keep it, so that the spoken chunks keep
    // the text's own punctuation (and its pauses), nothing added.
    const QStringList parts = partsEndingAtMarks(text, QStringLiteral(",.:!?，。：！？"));
    // Parts gathered into chunks shorter than the limit; a part that is
    // longer alone is a chunk of its own.
    QStringList chunks;
    QString chunk;
    for (const QString &next : std::as_const(parts)) {
        // A chunk is closed only when it already has text and the next part would bring it to 101
        // or more. Parts of 60 and 50 characters give two chunks, while a lone 150-character part
        // becomes a chunk of its own.
        if (!chunk.isEmpty() && chunk.size() + next.size() >= kChunkLimit) {
            chunks << chunk;
            chunk.clear();
        }
        chunk += next;
    }
    if (!chunk.isEmpty())
        chunks << chunk;
    return chunks;
}

QList<QUrl> AppAudioTool::onlineSpeechURLs(const QString &text, const QString &languageCode, ShortText shortText)
{
    const QString host = QXCloudURLs::onlineSpeechURL();
    // Text and language code are percent-encoded so that marks such as & or ? in the text cannot
    // break the query.
    const auto escaped = [](const QString &t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    // The short form applies only under the limit and when asked; otherwise each chunk gets its
    // own link, in order.
    if (text.size() < kChunkLimit && shortText == ShortText::ShortForm)
        return {QUrl(host + QStringLiteral("/text2audio?lan=zh&ie=UTF-8&spd=8&text=%1").arg(escaped(text)),
                     QUrl::StrictMode)};
    QList<QUrl> urls;
    for (const QString &chunk : onlineSpeechChunks(text))
        urls << QUrl(host + QStringLiteral("/translate_tts?ie=UTF-8&q=%1&tl=%2&ttsspeed=0.5&total=1&idx=0&client=tw-ob")
                                .arg(escaped(chunk), escaped(languageCode)),
                     QUrl::StrictMode);
    return urls;
}

void AppAudioTool::playAudioWithText(const QString &text, const QString &languageCode)
{
    if (m_avPlayer)
        m_avPlayer->pause();
    AudioMedia *media = m_media ? m_media() : nullptr;
    if (!media)
        return;
    if (!m_avPlayer)
        m_avPlayer = media->createStreamPlayer();
    if (!m_avPlayer)
        return;
    m_avPlayer->play(onlineSpeechURLs(text, languageCode));
}

QString AppAudioTool::musicPath(const QString &name, qint64 pathType)
{
    if (pathType == 1)
        return AppPaths::cacheDirectory() + QLatin1Char('/') + name;
    if (pathType == 0)
        return resourceFolder() + QLatin1Char('/') + name;
    // Any pathType other than 0 or 1 is resolved by QXToolManager::getFilePath.
    return QXToolManager::getFilePath(name);
}

bool AppAudioTool::playMusic(const QString &name, qint64 pathType, qint64 count)
{
    if (name.isEmpty())
        return false;
    return playFile(musicPath(name, pathType), count);
}

bool AppAudioTool::playMusic(const QString &name, qint64 pathType, qint64 count, PlayEndBlock block)
{
    m_playEndBlock = std::move(block);
    return playMusic(name, pathType, count);
}

bool AppAudioTool::playMusicData(const QByteArray &data, qint64 count)
{
    const QString path = AppPaths::cacheDirectory() + QStringLiteral("/playMusicData.audio");
    // Stopped first, since the player may still be reading the fixed cache file that is about to
    // be replaced.
    if (m_player)
        m_player->stop();
    QSaveFile file(path);
    // QSaveFile replaces the file only on a full write and a successful commit; otherwise nothing
    // plays and false is returned.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    return playFile(path, count);
}

bool AppAudioTool::playFile(const QString &path, qint64 count)
{
    AudioMedia *media = m_media ? m_media() : nullptr;
    if (!media)
        return false;
    const QString local = localFile(path);
    if (local.isEmpty())
        return false;
    // The new player is loaded before the old one is stopped, so a file that fails to load leaves
    // the current music playing.
    auto player = media->createSoundFilePlayer();
    if (!player || !player->load(local))
        return false;
    if (m_player)
        m_player->stop();
    m_player = std::move(player);
    m_player->setFinishedHandler([this] {
        // Copied when playback ends, so the block in place at that moment is called, and it may
        // replace m_playEndBlock while running.
        if (PlayEndBlock block = m_playEndBlock)
            block(true);
    });
    // A count of 0 or less plays once, never endlessly (a media player takes
    // -1 as "loop forever").
    const int times = int(std::clamp<qint64>(count, 1, 1000000));
    return m_player->play(times);
}

QString AppAudioTool::localFile(const QString &path)
{
    // Resources inside the executable are copied out, for players that read files.
    QString local = path;
    if (path.startsWith(QLatin1String(":/"))) {
        // Copied to cache/sounds under the resource's last path segment; the old copy is removed
        // first because QFile::copy does not overwrite an existing file.
        local = AppPaths::cacheDirectory() + QStringLiteral("/sounds/") + path.section(QLatin1Char('/'), -1);
        QDir().mkpath(AppPaths::cacheDirectory() + QStringLiteral("/sounds"));
        QFile::remove(local);
        if (!QFile::copy(path, local))
            return {};
    }
    return QFile::exists(local) ? local : QString();
}

QString AppAudioTool::systemSoundPath(SoundID id, const QStringList &dataFolders)
{
    QString name = themeSoundName(id);
    // Each folder is tried with .oga, .ogg and .wav before the name is shortened; a name with no
    // dash, such as bell, ends the search after one round.
    while (!name.isEmpty()) {
        for (const QString &folder : dataFolders)
            for (const char *ext : {".oga", ".ogg", ".wav"}) {
                const QString path = folder + QStringLiteral("/sounds/freedesktop/stereo/") + name + QLatin1String(ext);
                if (QFile::exists(path))
                    return path;
            }
        // "message-new-email" falls back to "message-new", then "message".
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        name = dash > 0 ? name.left(dash) : QString();
    }
    return {};
}

QString AppAudioTool::systemSoundPath(SoundID id)
{
    return systemSoundPath(id, QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

void AppAudioTool::playSound(const QString &name)
{
    auto known = m_soundIDs.constFind(name);
    if (known == m_soundIDs.constEnd()) {
        AudioMedia *media = m_media ? m_media() : nullptr;
        // An empty name, or a resource that cannot be copied out, plays nothing and gets no id.
        const QString local = name.isEmpty() ? QString() : localFile(musicPath(name, 0));
        if (!media || local.isEmpty())
            return;
        std::unique_ptr<SoundEffect> effect = media->createSoundEffect();
        if (!effect || !effect->load(local))
            return;
        // Ids for names count up from 4097 and are never reused, even after a name's id is let go.
        const SoundID id = m_nextSoundID++;
        m_sounds[id].effect = std::move(effect);
        known = m_soundIDs.insert(name, id);
    }
    playID(*known);
}

void AppAudioTool::playSound(const QString &name, PlayEndBlock block)
{
    m_playEndBlock = std::move(block);
    playSound(name);
}

void AppAudioTool::playSystemSoundID(SoundID id)
{
    if (m_sounds.find(id) == m_sounds.end()) {
        // Ids this tool gave out live only while their sound is kept.
        if (id >= 4097)
            return;
        const QString path = systemSoundPath(id);
        AudioMedia *media = m_media ? m_media() : nullptr;
        std::unique_ptr<SoundEffect> effect = media && !path.isEmpty() ? media->createSoundEffect() : nullptr;
        if (!effect || !effect->load(path)) {
            // m_unheard keeps the log line to once per id, while the lookup is still retried on
            // every call.
            if (!m_unheard.contains(id)) {
                m_unheard.insert(id);
                QXToolManager::writeLog(QStringLiteral("system sound %1: no sound of this desktop").arg(id));
            }
            return;
        }
        m_sounds[id].effect = std::move(effect);
    }
    playID(id);
}

void AppAudioTool::playID(SoundID id)
{
    Sound &sound = m_sounds.at(id);
    // Re-arms the end report and handler on each play, so a sound cut short by stopSound reports
    // again when played anew.
    sound.completion = true;
    sound.effect->setFinishedHandler([this, id] { soundFinished(id); });
    sound.effect->play();
}

void AppAudioTool::soundFinished(SoundID id)
{
    const auto it = m_sounds.find(id);
    // An unknown id or a cleared flag ends here: no repeat and no end block.
    if (it == m_sounds.end() || !it->second.completion)
        return;
    // Ids in this range replay without clearing the flag, so they loop until the flag is cleared
    // or the sound is disposed.
    if (id >= 1000 && id <= 2000) {
        it->second.effect->play();
        return;
    }
    it->second.completion = false;
    // The flag is cleared before the block runs, so the block can play the same sound again and
    // re-arm it.
    if (PlayEndBlock block = m_playEndBlock)
        block(true);
}

void AppAudioTool::dispose(SoundID id)
{
    const auto it = m_sounds.find(id);
    if (it == m_sounds.end())
        return;
    // The map entry goes first and the handler is detached, so stopping the effect cannot run
    // soundFinished for this id.
    std::shared_ptr<SoundEffect> effect(std::move(it->second.effect));
    m_sounds.erase(it);
    effect->setFinishedHandler(nullptr);
    effect->stop();
    // An end block may let its own sound go while that sound reports its end:
    // the player goes once the report has returned.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [effect] {}, Qt::QueuedConnection);
}

void AppAudioTool::stopSystemSoundID(SoundID id)
{
    dispose(id);
    // A name whose id is gone gets a new one on its next play.
    m_soundIDs.removeIf([id](const auto &entry) { return entry.value() == id; });
}

void AppAudioTool::stopSound(const QString &name)
{
    const auto known = m_soundIDs.constFind(name);
    if (known == m_soundIDs.constEnd())
        return;
    const auto it = m_sounds.find(*known);
    // Only the flag is cleared: the effect stays loaded and keeps its id, so playing the name
    // again reuses it.
    if (it != m_sounds.end())
        it->second.completion = false;
}

void AppAudioTool::disposeSound(const QString &name)
{
    const auto known = m_soundIDs.constFind(name);
    if (known == m_soundIDs.constEnd())
        return;
    dispose(*known);
    m_soundIDs.remove(name);
}

void AppAudioTool::pauseMusic()
{
    if (m_player)
        m_player->pause();
}

void AppAudioTool::stopMusic()
{
    if (m_player)
        m_player->stop();
}
