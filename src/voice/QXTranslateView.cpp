/*
 * Builds a translation pane on QXWordView. It adds a copy button, a hidden read-aloud button and a
 * hidden animation, placed in the lower corner the pane reads towards and placed again on every
 * resize and change of reading direction. Copying writes the pane's text to the clipboard and
 * shows a tip through the popup facade. Read-aloud goes through an injected or shared speech
 * output, and online audio through a player made from an injected or installed media source.
 */
#include "voice/QXTranslateView.h"

#include "foundation/ROZLocalizedString.h"
#include "platform/AudioMedia.h"
#include "platform/Service.h"
#include "ui/ImageMM.h"
#include "ui/NSAnimateImageView.h"
#include "ui/PasteboardMM.h"
#include "ui/QXButton.h"
#include "ui/QXPopupWindowTool.h"
#include "ui/QXReadingDirection.h"
#include "voice/AppAudioTool.h"
#include "voice/TKTTSManager.h"

#include <QStyle>

QXTranslateView::QXTranslateView(QWidget *parent, QXPopupWindowTool *popup)
    : QXWordView(parent), m_popup(popup ? popup : &QXPopupWindowTool::sharedInstance())
{
    // A flat pane inside the window's card.
    setGraphicsEffect(nullptr);
    configUI();
    QXReadingDirection::followDirection(this, [this] { layoutButtons(); });
}

QXTranslateView::~QXTranslateView() = default;

void QXTranslateView::configUI()
{
    // configUI resets the pane to a source pane; only setIsYiView marks it as the result.
    m_isYiView = false;
    m_fuzhiBtn = new QXButton(this);
    m_fuzhiBtn->setObjectName(QStringLiteral("fuzhiBtn"));
    m_fuzhiBtn->setImage(ImageMM::imageNamed(QStringLiteral("copy_icon_black")));
    m_fuzhiBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_fuzhiBtn, &QXButton::clicked, this, &QXTranslateView::fuzhiBtnClicked);

    m_playBtn = new QXButton(this);
    m_playBtn->setObjectName(QStringLiteral("playBtn"));
    m_playBtn->setImage(ImageMM::imageNamed(QStringLiteral("play_icon_black")));
    m_playBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_playBtn, &QXButton::clicked, this, &QXTranslateView::playBtnClicked);
    m_playBtn->hide();

    m_playImageView = new NSAnimateImageView(this);
    m_playImageView->hide();
    layoutButtons();
}

void QXTranslateView::setIsYiView(bool isYiView)
{
    m_isYiView = isYiView;
    m_playBtn->hide();
    m_playImageView->hide();
    layoutButtons();
}

void QXTranslateView::fuzhiBtnClicked()
{
    if (PasteboardMM::mm_generalPasteboardSetString(stringValue()))
        m_popup->showTipMessage(rozAppLocalizedString("复制成功"), QStringLiteral("success_icon"));
}

void QXTranslateView::playBtnClicked()
{
    TKTTSManager &speech = m_speech ? *m_speech : TKTTSManager::sharedInstance();
    speech.setSpeakString(stringValue());
    speech.startSpeak();
}

void QXTranslateView::playAudioWithText(const QString &text, const QString &languageCode)
{
    // The earlier player is paused before the assignment below destroys it. With no media
    // available, m_player becomes null, and playAudioWithURL then does nothing.
    if (m_player)
        m_player->pause();
    AudioMedia *media = m_media ? m_media()
                                : (Service<AudioMedia>::isInstalled() ? &Service<AudioMedia>::get() : nullptr);
    m_player = media ? media->createStreamPlayer() : nullptr;
    if (m_player)
        m_player->play(AppAudioTool::onlineSpeechURLs(text, languageCode, AppAudioTool::ShortText::ChunkedForm));
}

void QXTranslateView::playAudioWithURL(const QString &url)
{
    if (!m_player)
        return;
    m_player->pause();
    if (!url.isEmpty())
        m_player->play({QUrl(url)});
}

void QXTranslateView::resizeEvent(QResizeEvent *event)
{
    QXWordView::resizeEvent(event);
    layoutButtons();
}

void QXTranslateView::layoutButtons()
{
    // The corner the pane's text reads towards.
    const QRect corner = QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(width() - kButtonInset - kButtonSize, height() - kButtonInset - kButtonSize, kButtonSize, kButtonSize));
    // visualRect mirrors the corner in right-to-left layouts: in a 300-wide pane the button sits
    // at x = 300 - 10 - 30 = 260, or at x = 10 when mirrored.
    m_fuzhiBtn->setGeometry(corner);
    m_playBtn->setGeometry(corner);
    m_playImageView->setGeometry((width() - kButtonSize) / 2, height() - kButtonSize, kButtonSize, kButtonSize);
    // Copy and play share one square; raising keeps the copy button on top.
    m_fuzhiBtn->raise();
}
