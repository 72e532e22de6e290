#pragma once

#include "ui/QXFloatingWindow.h"
#include "ui/QXTranslateWindowing.h"
#include "voice/QXTranslateContentView.h"

class QXButton;

// The floating translation card: 320 wide, at least 100 tall, its right edge
// 20 pt inside the main screen's and its bottom 100 pt above the screen's
// bottom, growing upwards with its texts. The popup facade owns the one
// window, shows and hides it (it is ordered out, never closed) and is the
// only way the flows reach it.
class QXTranslateWindow final : public QXFloatingWindow, public QXTranslateWindowing {
    Q_OBJECT
  public:
    explicit QXTranslateWindow(const QXTranslateContentView::Collaborators &collaborators);
    // Over the process's settings, languages, popup facade and notifications.
    QXTranslateWindow();

    static constexpr int kWidth = 320;
    static constexpr int kMinHeight = 100;
    static constexpr int kRightOffset = 340;
    static constexpr int kBottomOffset = 100;
    static constexpr int kCloseSize = QXTranslateContentView::kCloseColumn;

    // Where the window goes on the main screen for a content height.
    static QRect frameForContentHeight(double viewHeight);

    bool isShow() const override { return m_isShow; }
    // Fills the language pop-up for the current flow and shows the window.
    void showInWindow() override;
    void setFanText(const QString &text) override;
    // An empty translation changes nothing on screen.
    void setYiText(const QString &text) override;
    // Hides the window and empties both panes.
    void dismissWindow() override;
    QRect contentBounds() const override;
    QWidget *window() const override { return const_cast<QXTranslateWindow *>(this); }

    void closeBtnClicked() { dismissWindow(); }

    QString fanText() const { return m_fanText; }
    QString yiText() const { return m_yiText; }
    QXTranslateContentView *popContentView() const { return m_popContentView; }
    QXButton *closeBtn() const { return m_closeBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void place();
    // The close button in the header's corner at the side the card reads to.
    void placeCloseButton();

    QXTranslateContentView *m_popContentView;
    QXButton *m_closeBtn;
    QString m_fanText;
    QString m_yiText;
    bool m_isShow = false;
};
