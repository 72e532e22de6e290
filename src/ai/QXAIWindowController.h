#pragma once

#include "cloud/QXAIContentModel.h"
#include "cloud/QXNetError.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Pasteboard;
class QScrollArea;
class QWidget;
class QXAIContentView;
class QXButton;
class QXTextField;

// The native chat window: a transcript of turn blocks over a question field
// and a send button. A question goes with the conversation to the cloud chat
// request; each reply callback redraws the newest block with the answer it
// reported, and the finishing callback (or a failure) ends the request and
// fixes the block's height so the next block starts under it.
class QXAIWindowController : public QObject {
    Q_OBJECT
  public:
    using ChatRequest =
        std::function<void(const QList<QXAIContentModelPtr> &turns, QXAIContentModelPtr current, QXNetCallback)>;

    struct Collaborators {
        // The cloud chat request; its callbacks come on the main thread.
        ChatRequest chat;
        Pasteboard *pasteboard = nullptr;
        std::function<void(const QString &text, const QString &imageName)> showTip;
        // The window is closing.
        std::function<void()> windowClosed;
    };

    explicit QXAIWindowController(Collaborators c);
    ~QXAIWindowController() override;

    // The window, made on first read.
    QWidget *window();

    void sendBtnClicked();
    void requestChatGPT(const QString &question);

    QList<QXAIContentModelPtr> aiContentModelArr() const { return m_turns; }
    bool isRequesting() const { return m_isRequesting; }
    double contentHeight() const { return m_contentHeight; }
    QXAIContentModelPtr lastAIContentModel() const { return m_lastModel; }
    QXAIContentView *lastAIContentView() const;
    QScrollArea *scrollView() const { return m_scrollView; }
    QWidget *scrollContentView() const { return m_scrollContentView; }
    QWidget *bottomView() const { return m_bottomView; }
    QXTextField *questionTextField() const { return m_questionTextField; }
    QXButton *sendBtn() const { return m_sendBtn; }

    // Texts shown as they are, whatever the UI language.
    static const QString kGenerating;

  private:
    void windowDidLoad();
    void configUI();
    // Redraws the newest block with the answer its callback reported;
    // finished ends the request and commits the block's height.
    void updateContentViewText(const QString &answer, bool finished);
    void resizeDocument(double blockHeight);

    Collaborators m_c;
    QList<QXAIContentModelPtr> m_turns;
    bool m_isRequesting = false;
    double m_contentHeight = 0;
    QXAIContentModelPtr m_lastModel;
    QPointer<QXAIContentView> m_lastView;
    std::unique_ptr<QWidget> m_window;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_scrollContentView = nullptr;
    QWidget *m_bottomView = nullptr;
    QXTextField *m_questionTextField = nullptr;
    QXButton *m_sendBtn = nullptr;
};
