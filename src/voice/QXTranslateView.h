#pragma once

#include "ui/QXWordView.h"

#include <functional>
#include <memory>

class AudioMedia;
class NSAnimateImageView;
class QXButton;
class QXPopupWindowTool;
class StreamPlayer;
class TKTTSManager;

// One text pane of the translation window: a white text card whose height
// follows its text, with a copy button in its lower corner at the side the
// pane reads to (the right, or the left in a language read from right to
// left). The
// read-aloud button and its animation are built but stay hidden, so nothing
// reaches the read-aloud operations below in this application.
class QXTranslateView : public QXWordView {
    Q_OBJECT
  public:
    // Tips go through popup, the shared facade when none is given.
    explicit QXTranslateView(QWidget *parent = nullptr, QXPopupWindowTool *popup = nullptr);
    ~QXTranslateView() override;

    static constexpr int kButtonSize = 30;
    static constexpr int kButtonInset = 10;

    void configUI() override;

    bool isYiView() const { return m_isYiView; }
    // Marks the result pane; either way the read-aloud controls stay hidden.
    void setIsYiView(bool isYiView);

    // Puts the pane's text on the clipboard; a tip tells when it was written.
    void fuzhiBtnClicked();

    // Read aloud: the pane's text through speech output.
    void playBtnClicked();
    // Online speech of a text through a new player (a short text too goes
    // as a chunk, with its language).
    void playAudioWithText(const QString &text, const QString &languageCode);
    // Pauses the player; a non-empty link replaces what it plays. Nothing
    // plays before playAudioWithText has made the player.
    void playAudioWithURL(const QString &url);
    StreamPlayer *player() const { return m_player.get(); }

    // The speech output and media the read-aloud operations use; by default
    // the shared speech output and the installed platform media.
    void setSpeechOutput(TKTTSManager *speech) { m_speech = speech; }
    void setMediaSource(std::function<AudioMedia *()> media) { m_media = std::move(media); }

    QXButton *fuzhiBtn() const { return m_fuzhiBtn; }
    QXButton *playBtn() const { return m_playBtn; }
    NSAnimateImageView *playImageView() const { return m_playImageView; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutButtons();

    QXPopupWindowTool *m_popup;
    QXButton *m_fuzhiBtn = nullptr;
    QXButton *m_playBtn = nullptr;
    NSAnimateImageView *m_playImageView = nullptr;
    bool m_isYiView = false;
    TKTTSManager *m_speech = nullptr;
    std::function<AudioMedia *()> m_media;
    std::unique_ptr<StreamPlayer> m_player;
};
