#pragma once

#include "platform/AudioMedia.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QMap>
#include <QSet>

#include <functional>
#include <map>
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
    // The links playAudioWithText queues, over the online speech host. A text
    // under 101 characters is one link of the short form, unless the chunked
    // form is asked for it too (as the translation panes do).
    enum class ShortText { ShortForm, ChunkedForm };
    static QList<QUrl> onlineSpeechURLs(const QString &text, const QString &languageCode,
                                        ShortText shortText = ShortText::ShortForm);
    // The chunks a long text is spoken in: split at ",.:!?，。：！？" and
    // gathered into chunks under 101 characters (a longer part stays alone).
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

    // Event sounds. A name is a sound of the application's sound resources,
    // given an id on first play and remembered in soundIDs. A system sound
    // id is heard as the desktop's sound theme names that event; an id with
    // no such sound plays nothing (said once in the log). Ids 1000 to 2000
    // repeat until stopSystemSoundID; any other calls the end block once it
    // has been heard.
    using SoundID = quint32;
    void playSound(const QString &name);
    void playSound(const QString &name, PlayEndBlock block);
    void playSystemSoundID(SoundID id);
    // Ends the repeats and the end block, cuts the sound and lets the id go
    // (a sound of the resources is then given a new id on its next play).
    void stopSystemSoundID(SoundID id);
    // No end block or repeat for the named sound; what is heard plays out.
    void stopSound(const QString &name);
    // Lets the named sound's id go and forgets the name.
    void disposeSound(const QString &name);
    const QMap<QString, SoundID> &soundIDs() const { return m_soundIDs; }
    // The theme's file for a system sound id, looked up under each data
    // folder's sounds/freedesktop/stereo/ (a less specific event name when
    // the theme has no file of the exact one); empty when there is none.
    static QString systemSoundPath(SoundID id, const QStringList &dataFolders);
    static QString systemSoundPath(SoundID id);

    qint64 playNum() const { return m_playNum; }
    void setPlayNum(qint64 value) { m_playNum = value; }
    void setPlayEndBlock(PlayEndBlock block) { m_playEndBlock = std::move(block); }

  private:
    bool playFile(const QString &path, qint64 count);
    // A resource copied out for players that read files; empty when missing.
    static QString localFile(const QString &path);
    void playID(SoundID id);
    void soundFinished(SoundID id);
    void dispose(SoundID id);

    struct Sound {
        std::unique_ptr<SoundEffect> effect;
        bool completion = false;
    };
    std::map<SoundID, Sound> m_sounds;
    QMap<QString, SoundID> m_soundIDs;
    QSet<SoundID> m_unheard;
    // Above the system's own ids, as the ids the system gives out are.
    SoundID m_nextSoundID = 4097;

    MediaSource m_media;
    std::unique_ptr<StreamPlayer> m_avPlayer;
    std::unique_ptr<SoundFilePlayer> m_player;
    PlayEndBlock m_playEndBlock;
    qint64 m_playNum = 0;
};
