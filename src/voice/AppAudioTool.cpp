#include "voice/AppAudioTool.h"

#include "cloud/QXCloudURLs.h"
#include "foundation/QXToolManager.h"
#include "mmkit/AppPaths.h"
#include "platform/Service.h"
#include "voice/QXTextPieces.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr qsizetype kChunkLimit = 101;

// Sound resources ship beside the application's other resources.
QString resourceFolder()
{
    return QStringLiteral(":/sounds");
}

} // namespace

AppAudioTool::AppAudioTool(MediaSource media) : m_media(std::move(media)) {}

AppAudioTool::~AppAudioTool() = default;

AppAudioTool &AppAudioTool::sharedManager()
{
    // Kept for the whole process: its players must not be torn down after
    // the application object at exit.
    static AppAudioTool *tool = new AppAudioTool([]() -> AudioMedia * {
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
    if (text.size() < kChunkLimit)
        return {text};
    // Pieces end after each mark and keep it, so that the spoken chunks keep
    // the text's own punctuation (and its pauses), nothing added.
    const QStringList pieces = piecesEndingAtMarks(text, QStringLiteral(",.:!?，。：！？"));
    // Pieces gathered into chunks shorter than the limit; a piece that is
    // longer alone is a chunk of its own.
    QStringList chunks;
    QString chunk;
    for (const QString &next : std::as_const(pieces)) {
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

QList<QUrl> AppAudioTool::onlineSpeechURLs(const QString &text, const QString &languageCode)
{
    const QString host = QXCloudURLs::onlineSpeechURL();
    const auto escaped = [](const QString &t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    if (text.size() < kChunkLimit)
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
    if (m_player)
        m_player->stop();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    return playFile(path, count);
}

bool AppAudioTool::playFile(const QString &path, qint64 count)
{
    AudioMedia *media = m_media ? m_media() : nullptr;
    if (!media)
        return false;
    // Resources inside the executable are copied out, for players that read files.
    QString local = path;
    if (path.startsWith(QLatin1String(":/"))) {
        local = AppPaths::cacheDirectory() + QStringLiteral("/sounds/") + path.section(QLatin1Char('/'), -1);
        QDir().mkpath(AppPaths::cacheDirectory() + QStringLiteral("/sounds"));
        QFile::remove(local);
        if (!QFile::copy(path, local))
            return false;
    }
    if (!QFile::exists(local))
        return false;
    auto player = media->createSoundFilePlayer();
    if (!player || !player->load(local))
        return false;
    if (m_player)
        m_player->stop();
    m_player = std::move(player);
    m_player->setFinishedHandler([this] {
        if (PlayEndBlock block = m_playEndBlock)
            block(true);
    });
    // A count of 0 or less plays once: the platform's -1 would loop forever.
    const int times = int(std::clamp<qint64>(count, 1, 1000000));
    return m_player->play(times);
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
