#pragma once

#include "platform/AudioMedia.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// The shared player of sound files and streamed links. Its players are made
// on first use, so stopping before anything played loads nothing.
class AppAudioTool {
  public:
    using PlayEndBlock = std::function<void(bool)>;
    using MediaSource = std::function<AudioMedia *()>;

    explicit AppAudioTool(MediaSource media);
    ~AppAudioTool();
    AppAudioTool(const AppAudioTool &) = delete;
    AppAudioTool &operator=(const AppAudioTool &) = delete;

    // Over the installed platform media.
    static AppAudioTool &sharedManager();

    // Stops the file player and pauses the stream player.
    void stop();
    // Pauses the stream player; a non-empty link then plays alone.
    void playAudioWithURL(const QString &url);
    // Online speech of a text: one link per chunk, queued.
    void playAudioWithText(const QString &text, const QString &languageCode);
    // The links playAudioWithText queues, over the online speech host.
    static QList<QUrl> onlineSpeechURLs(const QString &text, const QString &languageCode);
    // The chunks a long text is spoken in: split at ",.:!?，。：！？" and
    // gathered into chunks under 101 characters (a longer piece stays alone).
    static QStringList onlineSpeechChunks(const QString &text);

    // Plays a sound file count times (at least once). pathType 1: the
    // application's cache folder; 0: the application's sound resources; any
    // other value: its documents folder. False when the name is empty or the
    // file cannot be opened. A file already playing restarts from its start.
    bool playMusic(const QString &name, qint64 pathType, qint64 count);
    bool playMusic(const QString &name, qint64 pathType, qint64 count, PlayEndBlock block);
    // The same for sound bytes (kept in a cache file while they play).
    bool playMusicData(const QByteArray &data, qint64 count);
    void pauseMusic();
    void stopMusic();
    // Where playMusic looks for a name.
    static QString musicPath(const QString &name, qint64 pathType);

    qint64 playNum() const { return m_playNum; }
    void setPlayNum(qint64 value) { m_playNum = value; }
    void setPlayEndBlock(PlayEndBlock block) { m_playEndBlock = std::move(block); }

  private:
    bool playFile(const QString &path, qint64 count);

    MediaSource m_media;
    std::unique_ptr<StreamPlayer> m_avPlayer;
    std::unique_ptr<SoundFilePlayer> m_player;
    PlayEndBlock m_playEndBlock;
    qint64 m_playNum = 0;
};
