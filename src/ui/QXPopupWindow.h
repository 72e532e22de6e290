#pragma once

#include "mmkit/Scheduler.h"
#include "ui/QXFloatingWindow.h"

class QXButton;
class QXPopContentView;

// The floating card of a voice session, 320 wide and at least 140 tall, 20 pt
// from the right edge and 100 pt above the bottom edge of the main screen,
// growing upwards. The facade drives it on the main thread.
class QXPopupWindow : public QXFloatingWindow {
    Q_OBJECT
  public:
    explicit QXPopupWindow(Scheduler *scheduler = nullptr);

    static constexpr int kWidth = 320;
    static constexpr int kMinHeight = 140;
    static constexpr int kRightOffset = 340;
    static constexpr int kBottomOffset = 100;

    // Where the window goes on the main screen for a content height.
    static QRect frameForContentHeight(double viewHeight);

    // Shows the popup or updates its live text and icon. The first show after
    // a dismiss starts from empty texts. Nothing happens for the devices whose
    // recognised text goes to the AI chat (product code "41", 209 or 285 with
    // key action 18).
    void showSpeechView(const QString &text, qint64 type);
    // Shows the translation under the live text, only during a running voice
    // translation session.
    void showYiText(const QString &text);
    // Empties and hides the popup.
    void dismissSpeechView();
    // The close button: cancels the session and hides the popup.
    void closeBtnClicked();

    bool isShow() const { return m_isShow; }
    void setIsShow(bool show) { m_isShow = show; }

    QXPopContentView *popContentView() const { return m_popContentView; }
    QXButton *closeBtn() const;

    // Whether the product code and key action route recognised text to the AI chat.
    static bool isAiChatDevice(const QString &productCode, quint64 keyAction);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void placeForContent();

    QXPopContentView *m_popContentView;
    bool m_isShow = false;
};
