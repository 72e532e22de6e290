#include "ai/QXAIWindowController.h"

#include "ai/QXAIContentView.h"
#include "ui/MMMake.h"
#include "ui/QXButton.h"
#include "ui/QXReadingDirection.h"
#include "ui/QXTextField.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

const QString QXAIWindowController::kGenerating = QStringLiteral("正在生成中。。。");

namespace {

const QColor kTextColor(38, 12, 12);

// The window: closing it only tells the owner, which keeps the conversation.
class ChatWindow final : public QWidget {
  public:
    std::function<void()> closed;

  protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (closed)
            closed();
        QWidget::closeEvent(event);
    }
};

// Return sends unless a request runs; either way it never reaches the field.
class ReturnSends final : public QObject {
  public:
    ReturnSends(QXAIWindowController *owner, QObject *parent) : QObject(parent), m_owner(owner) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (!m_owner->isRequesting())
                    m_owner->sendBtnClicked();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QXAIWindowController *m_owner;
};

} // namespace

QXAIWindowController::QXAIWindowController(Collaborators c) : m_c(std::move(c)) {}

QXAIWindowController::~QXAIWindowController() = default;

QXAIContentView *QXAIWindowController::lastAIContentView() const
{
    return m_lastView;
}

QWidget *QXAIWindowController::window()
{
    if (!m_window)
        windowDidLoad();
    return m_window.get();
}

void QXAIWindowController::windowDidLoad()
{
    auto window = std::make_unique<ChatWindow>();
    window->closed = [this] {
        if (m_c.windowClosed)
            m_c.windowClosed();
    };
    m_window = std::move(window);
    // Its turns are placed by hand, the question and the answer each on
    // its own side.
    QXReadingDirection::keepLeftToRight(m_window.get());
    m_window->setWindowTitle(QStringLiteral("AI"));
    m_window->resize(800, 600);
    m_contentHeight = 0;

    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 1, 0, 0);
    layout->setSpacing(20);

    m_scrollView = new QScrollArea(m_window.get());
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollContentView = new QWidget;
    m_scrollContentView->setAutoFillBackground(true);
    QPalette palette = m_scrollContentView->palette();
    palette.setColor(QPalette::Window, QColor(246, 247, 248));
    m_scrollContentView->setPalette(palette);
    // The transcript's ground also below and beside its blocks, before the
    // first one makes the document as wide as the view.
    m_scrollView->viewport()->setPalette(palette);
    m_scrollView->viewport()->setAutoFillBackground(true);
    m_scrollView->setWidget(m_scrollContentView);
    m_scrollContentView->resize(m_scrollView->size());
    layout->addWidget(m_scrollView, 1);

    m_bottomView = new QWidget(m_window.get());
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    m_bottomView->setFixedHeight(100);
    m_bottomView->setAttribute(Qt::WA_StyledBackground);
    m_bottomView->setStyleSheet(QStringLiteral("#bottomView { border-top: 1px solid rgb(211,211,211); }"));
    auto *row = new QHBoxLayout(m_bottomView);
    row->setContentsMargins(20, 2, 20, 0);
    m_questionTextField = new QXTextField(m_bottomView);
    QFont fieldFont = m_questionTextField->font();
    fieldFont.setPixelSize(14);
    m_questionTextField->setFont(fieldFont);
    m_questionTextField->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(38,12,12); }"));
    m_questionTextField->setPlaceholderText(QStringLiteral("请输入内容"));
    m_questionTextField->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_questionTextField->installEventFilter(new ReturnSends(this, m_questionTextField));
    m_sendBtn = new QXButton(m_bottomView);
    m_sendBtn->setFixedSize(80, 60);
    m_sendBtn->setBackgroundColor(Qt::white);
    m_sendBtn->setCornerRadius(5);
    m_sendBtn->setTitleColor(kTextColor);
    m_sendBtn->setTitle(QStringLiteral("发送"));
    connect(m_sendBtn, &QXButton::clicked, this, &QXAIWindowController::sendBtnClicked);
    row->addWidget(m_questionTextField, 1);
    // The button sits 20 from the bar's right; the field stops short of it
    // rather than running under it.
    row->addSpacing(10);
    row->addWidget(m_sendBtn, 0, Qt::AlignVCenter);
    layout->addWidget(m_bottomView);
}

void QXAIWindowController::sendBtnClicked()
{
    window();
    requestChatGPT(m_questionTextField->text());
}

void QXAIWindowController::requestChatGPT(const QString &question)
{
    if (question.isEmpty() || m_isRequesting)
        return;
    window();
    auto turn = std::make_shared<QXAIContentModel>();
    turn->setQuestion(question);
    turn->setAnswer(kGenerating);
    turn->setIsFinished(false);
    m_turns.append(turn);
    m_questionTextField->clear();
    m_isRequesting = true;
    m_sendBtn->setEnabled(false);
    configUI();
    if (!m_c.chat)
        return;
    QPointer<QXAIWindowController> self(this);
    m_c.chat(m_turns, m_lastModel, [self, turn](bool ok, const QVariant &result) {
        // The turn is found by itself, not by its clientId: two turns asked
        // within one second share that, and a retry does so at once.
        if (!self || !self->m_turns.contains(turn) || turn != self->m_lastModel)
            return;
        // The turn is shared with the request, which goes on changing it:
        // each update shows what its own callback reported.
        const QXAIContentModelPtr found = turn;
        if (ok) {
            self->updateContentViewText(found->answer(), found->isFinished());
            return;
        }
        // A failed request ends too: its block says why and keeps its height.
        const QXNetError error = QXNetError::fromResult(result);
        self->updateContentViewText(
            QStringLiteral("请求失败，error=%1").arg(error.domain.isEmpty() ? QString::number(error.code) : error.domain),
            true);
    });
}

void QXAIWindowController::configUI()
{
    if (m_turns.isEmpty())
        return;
    m_lastModel = m_turns.last();
    auto *view = new QXAIContentView(m_scrollContentView);
    view->setPasteboard(m_c.pasteboard);
    view->setShowTip(m_c.showTip);
    view->showQuestion(m_lastModel->question(), m_lastModel->answer());
    QPointer<QXAIWindowController> self(this);
    view->retryBlock = [self](const QString &question) {
        if (self)
            self->requestChatGPT(question);
    };
    m_lastView = view;
    view->setGeometry(20, int(m_contentHeight), std::max(0, m_scrollContentView->width() - 40),
                      int(view->viewHeight()));
    view->show();
    resizeDocument(view->viewHeight());
    m_sendBtn->setEnabled(!m_isRequesting);
}

void QXAIWindowController::resizeDocument(double blockHeight)
{
    const int viewport = m_scrollView->viewport()->height();
    const int width = std::max(m_scrollContentView->width(), m_scrollView->viewport()->width());
    m_scrollContentView->resize(width, std::max(int(m_contentHeight + blockHeight), viewport));
    // Every block spans the transcript, 20 in from either side.
    for (QXAIContentView *block : m_scrollContentView->findChildren<QXAIContentView *>(Qt::FindDirectChildrenOnly))
        block->resize(std::max(0, width - 40), block->height());
    if (m_lastView)
        m_lastView->resize(std::max(0, width - 40), int(blockHeight));
    MMMake::scrollToBottom(m_scrollView);
}

void QXAIWindowController::updateContentViewText(const QString &answer, bool finished)
{
    if (!m_lastView || !m_lastModel)
        return;
    m_lastView->showQuestion(m_lastModel->question(), answer);
    const double height = m_lastView->viewHeight();
    resizeDocument(height);
    if (finished)
        m_isRequesting = false;
    if (m_isRequesting) {
        m_sendBtn->setEnabled(false);
    } else {
        m_sendBtn->setEnabled(true);
        m_contentHeight += height;
    }
}
