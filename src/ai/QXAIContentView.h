#pragma once

#include "ui/QXBaseView.h"

#include <functional>

class Pasteboard;
class QLabel;
class QXButton;
class QXTextView;

// The block of one chat turn: the question beside the user icon, the answer
// on a grey background beside the chat icon, and copy and retry buttons under
// it. showQuestion measures both texts and sets viewHeight, the height the
// window gives the block.
class QXAIContentView : public QXBaseView {
    Q_OBJECT
  public:
    explicit QXAIContentView(QWidget *parent = nullptr);

    // Where the copy button writes, and how it confirms.
    void setPasteboard(Pasteboard *pasteboard) { m_pasteboard = pasteboard; }
    void setShowTip(std::function<void(const QString &, const QString &)> showTip) { m_showTip = std::move(showTip); }

    void showQuestion(const QString &question, const QString &answer);
    double viewHeight() const { return m_viewHeight; }
    // The answer background's height: the answer's height plus its margins.
    double answerViewHeight() const { return m_answerViewHeight; }

    // Called with the question shown when retry is clicked.
    std::function<void(const QString &question)> retryBlock;

    void fuzhiBtnClicked();
    void retryBtnClicked();

    QXTextView *questionTextView() const { return m_questionTextView; }
    QXTextView *answerTextView() const { return m_answerTextView; }
    QWidget *answerBgView() const { return m_answerBgView; }
    QXButton *fuzhiBtn() const { return m_fuzhiBtn; }
    QXButton *retryBtn() const { return m_retryBtn; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void layoutBlock();

    Pasteboard *m_pasteboard = nullptr;
    std::function<void(const QString &, const QString &)> m_showTip;
    QLabel *m_userIconImageView = nullptr;
    QXTextView *m_questionTextView = nullptr;
    QLabel *m_chatIconImageView = nullptr;
    QWidget *m_answerBgView = nullptr;
    QXTextView *m_answerTextView = nullptr;
    QXButton *m_fuzhiBtn = nullptr;
    QXButton *m_retryBtn = nullptr;
    double m_viewHeight = 0;
    double m_answerViewHeight = 0;
};
