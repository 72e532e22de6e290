#pragma once

#include "ui/QXWordView.h"

class NSAnimateImageView;
class QXButton;
class QXPopupWindowTool;

// One text pane of the translation window: a white text card whose height
// follows its text, with a copy button in its lower right corner. The
// read-aloud button and its animation are built but stay hidden: nothing is
// read aloud in this application.
class QXTranslateView : public QXWordView {
    Q_OBJECT
  public:
    // Tips go through popup, the shared facade when none is given.
    explicit QXTranslateView(QWidget *parent = nullptr, QXPopupWindowTool *popup = nullptr);

    static constexpr int kButtonSize = 30;
    static constexpr int kButtonInset = 10;

    void configUI() override;

    bool isYiView() const { return m_isYiView; }
    // Marks the result pane; either way the read-aloud controls stay hidden.
    void setIsYiView(bool isYiView);

    // Puts the pane's text on the clipboard; a tip tells when it was written.
    void fuzhiBtnClicked();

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
};
